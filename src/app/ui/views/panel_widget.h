// Paints a side panel's model (sections, notes, rows, sub-tabs) as a scrolling list and hands
// clicks to the controller as the model's taps. It computes no game text, number or colour.
#pragma once

#include <QWidget>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "state/taps.h"
#include "ui/views/tip_popup.h"
#include "views/panel.h"

namespace velmora {
class GameController;
}

namespace velmora::ui {

class PanelWidget final : public QWidget {
 public:
  // Shows the panel of `view` whatever view the controller shows (the shell shows one at a time).
  PanelWidget(GameController& controller, View view, QWidget* parent);

  // Rebuilds the model; repaints only the elements that changed.
  void refresh();
  const PanelView& model() const { return model_; }
  // The box of the K-th (0-based) row, note, burner, customer card or sub-tab (T: PanelRow,
  // PanelNote, BurnerRow, CustomerCard or PanelSubtabs), in widget pixels; empty when there is
  // none.
  template <class T>
  QRect elementRect(int k) const {
    constexpr bool card = std::is_same_v<T, CustomerCard>;
    constexpr bool parts = card || std::is_same_v<T, PanelSubtabs>;
    using Item = std::conditional_t<card, CounterStage, T>;
    return placedRect(PanelItem(std::in_place_type<Item>).index(), parts, k);
  }

  // An element by its item's index in the model and its part within the item: the sub-tab,
  // card or chip index, or −1 for the item itself (a row, a burner, the counter stage).
  struct Spot {
    int item = -1;
    int part = -1;
    bool operator==(const Spot&) const = default;
  };
  // Its box in widget pixels (a sub-tab bar's or the chips' box holds all their parts); empty
  // when there is none.
  QRect spotRect(const Spot& spot) const;
  // Its tap; nullptr when it has none.
  const Tap* tapAt(const Spot& spot) const;
  // Does what a click on it does, or a Shift+click.
  void press(const Spot& spot, TapVariant variant);
  // The elements the keyboard's focus mark visits, in reading order: sub-tabs, rows, burners
  // and customer cards.
  std::vector<Spot> markable() const;
  // Where the focus mark is; none when there is nothing to mark.
  std::optional<Spot> focusMark() const;
  void setFocusMark(int k);  // the k-th markable element
  // Switches to the sub-tab `delta` places after the one shown, wrapping around; false when the
  // panel has no sub-tabs.
  bool stepSubtab(int delta);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  struct Placed {
    const PanelItem* item;
    QRect box;
    int part = -1;  // the sub-tab, card or chip index within the item
  };
  // Where each element of the shown model, or of `model`, sits at the current scroll.
  // The K-th placed box of the items holding `alternative`: their parts (cards) when `parts`.
  QRect placedRect(std::size_t alternative, bool parts, int k) const;
  std::vector<Placed> layoutItems() const;
  std::vector<Placed> layoutItems(const PanelView& model) const;
  int contentHeight() const;
  // The height of the sub-tab bar pinned above the list: a leading bar's, else 0.
  static int pinnedHeight(const PanelView& model);
  bool isPinned(const Placed& placed) const;
  void paintRow(QPainter& p, const PanelRow& row, const QRect& box);
  void paintSubtab(QPainter& p, const PanelSubtab& tab, bool first, const QRect& box);
  void paintBurner(QPainter& p, const BurnerRow& burner, const QRect& box);
  void paintStage(QPainter& p, const CounterStage& stage, const QRect& box);
  void paintCard(QPainter& p, const CustomerCard& card, const QRect& box);
  void paintChip(QPainter& p, const PantryChip& chip, const QRect& box);
  void placeStage(std::vector<Placed>& out, const PanelItem& item, int& y) const;
  void placeChips(std::vector<Placed>& out, const PanelItem& item, int& y) const;
  void placeSubtabs(std::vector<Placed>& out, const PanelItem& item, int& y) const;
  void paintPlaced(QPainter& p, const Placed& placed);
  const Tap* tapOf(const Placed& placed) const;
  void paintFocusRing(QPainter& p);
  void updateRing();
  // Scrolls the list just enough to show `box` (widget pixels) below the pinned bar.
  void scrollToShow(const QRect& box);

  GameController& controller_;
  View view_;
  PanelView model_;
  int scroll_ = 0;
  TipPopup tip_;
  int mark_ = 0;  // the focus mark, an index into markable()
};

}  // namespace velmora::ui
