// The garden tab: paints the garden view model (stock rail on the left, the plot grid on the
// right) and hands clicks to the controller as the model's taps. It computes no game text,
// number or colour; every one comes from the model.
#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <optional>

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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  struct Hit {
    bool rail = false;
    int index = -1;
    bool operator==(const Hit&) const = default;
  };
  std::optional<Hit> hitAt(const QPoint& pos) const;
  QString tipOf(const Hit& hit) const;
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
};

}  // namespace velmora::ui
