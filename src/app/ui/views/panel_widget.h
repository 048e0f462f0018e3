// Paints a side panel's model (sections, notes, rows, sub-tabs) as a scrolling list and hands
// clicks to the controller as the model's taps. It computes no game text, number or colour.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "views/panel.h"

namespace velmora {
class GameController;
}

namespace velmora::ui {

class PanelWidget final : public QWidget {
 public:
  using Builder = std::function<PanelView(GameController&)>;
  PanelWidget(GameController& controller, Builder build, QWidget* parent);

  // Rebuilds the model; repaints only the elements that changed.
  void refresh();
  const PanelView& model() const { return model_; }
  // The box of the K-th row (0-based, rows only), in widget pixels; empty when there is none.
  QRect rowRect(int k) const;
  // The box of the K-th element of `kind` (burners, cards), in widget pixels.
  QRect elementRect(PanelItemKind kind, int k) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Placed {
    const PanelItem* item;
    QRect box;
    int part = -1;  // the sub-tab, card or chip index within the item
  };
  // Where each element of the shown model, or of `model`, sits at the current scroll.
  std::vector<Placed> layoutItems() const;
  std::vector<Placed> layoutItems(const PanelView& model) const;
  int contentHeight() const;
  void paintRow(QPainter& p, const PanelRow& row, const QRect& box);
  void paintSubtab(QPainter& p, const PanelSubtab& tab, bool first, const QRect& box);
  void paintBurner(QPainter& p, const BurnerRow& burner, const QRect& box);
  void paintStage(QPainter& p, const CounterStage& stage, const QRect& box);
  void paintCard(QPainter& p, const CustomerCard& card, const QRect& box);
  void paintChip(QPainter& p, const PantryChip& chip, const QRect& box);
  void placeStage(std::vector<Placed>& out, const PanelItem& item, int& y) const;
  void placeChips(std::vector<Placed>& out, const PanelItem& item, int& y) const;
  const Tap* tapOf(const Placed& placed) const;

  GameController& controller_;
  Builder build_;
  PanelView model_;
  int scroll_ = 0;
};

}  // namespace velmora::ui
