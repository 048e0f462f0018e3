// The garden tab: paints the garden view model (stock rail on the left, the plot grid on the
// right) and hands clicks to the controller as the model's taps. It computes no game text,
// number or colour; every one comes from the model.
#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <optional>

#include "state/taps.h"
#include "ui/views/tip_popup.h"
#include "views/garden_view.h"

namespace velmora {
class GameController;
}

namespace velmora::ui {

class GardenWidget final : public QWidget {
 public:
  GardenWidget(GameController& controller, QWidget* parent);

  // Rebuilds the model from the controller; repaints only the parts that changed.
  void refresh();
  // Drops size-dependent caches after a zoom change.
  void rescale();

  const GardenView& model() const { return model_; }
  // Geometry in widget pixels, for the pointer and for tests.
  QRect gridRect() const;
  QRect cellRect(int index) const;
  QRect railEntryRect(int index) const;
  // The stock rail's column, from the top of the widget.
  QRect railRect() const;

  // A stock entry (rail) or a plot, by index.
  struct Hit {
    bool rail = false;
    int index = -1;
    bool operator==(const Hit&) const = default;
  };
  // Its tooltip and what a screen reader says for it, from the model and the core.
  QString tipOf(const Hit& hit) const;
  QString spokenNameOf(const Hit& hit) const;
  // Does what a click on it does (the garden has no Shift variant: both run the click).
  void press(const Hit& hit, TapVariant variant);
  // The keyboard's focus mark: where Enter clicks. Kept inside the model.
  std::optional<Hit> focusMark() const;
  void setFocusMark(const Hit& hit);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::optional<Hit> hitAt(const QPoint& pos) const;
  bool validHit(const Hit& hit) const;
  QRect hitRect(const Hit& hit) const;
  // The mark one step away by `key` (an arrow, Tab or Backtab); the mark itself at an edge.
  Hit stepFrom(const Hit& from, int key) const;
  void paintFocusRing(QPainter& p);
  void updateRing();
  void updateTip();
  // Schedules the repaint of what differs between the shown model and `next`.
  void repaintChanges(const GardenView& next);
  void paintRail(QPainter& p);
  void paintSeedButton(QPainter& p, const RailEntry& entry, const QRect& box);
  void paintCell(QPainter& p, const GardenCell& cell, const QRect& box);
  void paintDecoration(QPainter& p, const CellDecor& decor, const QRect& box);
  // The cell's decoration (glow, gradient, border) for a box of `size`, painted once per look
  // and size; it reaches decorationMargin() beyond the box on every side.
  const QPixmap& decorationPicture(const CellDecor& decor, QSize size);
  static int decorationMargin();
  void paintMoodPip(QPainter& p, const palette::MoodPip& pip, const QRect& box, double size);
  void paintSoilBackdrop(QPainter& p, const GardenCell& cell, const QRect& box);
  void paintSignColumn(QPainter& p, const GardenCell& cell, const QRect& box);
  const QImage& fadedEmoji(const QString& emoji, int pixels);
  int headerHeight() const;

  GameController& controller_;
  GardenView model_;
  TipPopup tip_;
  std::optional<Hit> hovered_;
  QHash<QString, QImage> faded_;
  struct DecorationKey {
    CellDecor decor;
    QSize size;
    qreal ratio;
    double zoom;
    bool operator==(const DecorationKey&) const = default;
    friend size_t qHash(const DecorationKey& k, size_t seed = 0) {
      return qHashMulti(seed, k.decor.diagonal, k.decor.top, k.decor.bottom, k.decor.border,
                        k.decor.borderOpacity, static_cast<int>(k.decor.glow), k.size.width(),
                        k.size.height(), k.ratio, k.zoom);
    }
  };
  QHash<DecorationKey, QPixmap> decorations_;
  int railScroll_ = 0;  // pixels the stock list is scrolled up
  Hit mark_{false, 0};   // the focus mark; shown while the widget has the keyboard focus
};

}  // namespace velmora::ui
