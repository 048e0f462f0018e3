// A side panel as a screen reader sees it: a list of its elements in display order. Rows,
// burners and customer cards are list items with a press action (and a second, named action for
// a Shift+click that does something else); a sub-tab bar is a page tab list; section titles are
// headings and grey notes are text.
#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <map>
#include <vector>

#include "ui/access/access.h"
#include "ui/access/part.h"

namespace velmora::ui {
class PanelWidget;
}

namespace velmora::ui::access {

class PanelAccessible final : public QAccessibleWidget, public PartHost, public Follower {
 public:
  explicit PanelAccessible(PanelWidget* panel);
  ~PanelAccessible() override;

  int partCount() const override;
  PartData partData(PartPlace place) const override;
  void pressPart(PartPlace place, bool shift) override;
  std::optional<PartPlace> focusedPart() const override;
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
  PanelWidget* panel() const;
  std::vector<std::size_t> kinds_;       // each item's alternative, to notice a new layout
};

}  // namespace velmora::ui::access
