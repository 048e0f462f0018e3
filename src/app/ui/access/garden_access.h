// The garden tab as a screen reader sees it: the stock list (list items: a click locks the seed)
// and the plots as a table of cells named by number and what each shows, whose press does what a
// click does. Names of the parts a client has seen are compared at each model change, and a
// changed one is announced.
#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <map>

#include "ui/access/access.h"
#include "ui/access/part.h"

namespace velmora::ui {
class GardenWidget;
}

namespace velmora::ui::access {

class GardenAccessible final : public QAccessibleWidget, public PartHost, public Follower {
 public:
  explicit GardenAccessible(GardenWidget* garden);
  ~GardenAccessible() override;

  enum Part { stock, plots, partCountValue };

  int partCount() const override { return partCountValue; }
  PartData partData(PartPlace place) const override;
  void pressPart(PartPlace place, bool shift) override;
  std::optional<PartPlace> focusedPart() const override;
  std::pair<int, int> tableShape(int top) const override;
  QWidget* hostWidget() const override { return widget(); }
  QAccessibleInterface* hostInterface() override { return this; }

  void follow(bool announce) override;
  void announceFocus() override;

  QString text(QAccessible::Text t) const override;
  int childCount() const override { return partCount(); }
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

 private:
  GardenWidget* garden() const;
  std::size_t shape_ = 0;                // entries and cells, to notice a new layout
};

}  // namespace velmora::ui::access
