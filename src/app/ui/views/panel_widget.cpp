#include "ui/views/panel_widget.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

#include "state/taps.h"
#include "ui/theme/stealth_theme.h"

namespace velmora::ui {
namespace {

constexpr double kRowHeight = 32;
constexpr double kRowGap = 5;
constexpr double kSubtabHeight = 24;

QColor rgba(std::uint32_t argb, double opacity = 1.0) {
  QColor c = QColor::fromRgba(argb);
  c.setAlphaF(static_cast<float>(c.alphaF() * opacity));
  return c;
}

void box(QPainter& p, const QRect& r, double radius, const QColor& fill, const QColor& border) {
  p.setPen(border.alpha() ? QPen(border, 1) : Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), px(radius), px(radius));
}

}  // namespace

PanelWidget::PanelWidget(GameController& controller, Builder build, QWidget* parent)
    : QWidget(parent), controller_(controller), build_(std::move(build)) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

void PanelWidget::refresh() {
  PanelView next = build_(controller_);
  if (next == model_) return;
  model_ = std::move(next);
  scroll_ = std::clamp(scroll_, 0, std::max(0, contentHeight() - height()));
  update();
}

std::vector<PanelWidget::Placed> PanelWidget::layoutItems() const {
  std::vector<Placed> out;
  int y = -scroll_;
  const int w = width();
  for (const PanelItem& item : model_.items) {
    switch (item.kind) {
      case PanelItemKind::section: {
        const int h = px(9 * 1.2);
        out.push_back({&item, QRect(px(4), y + px(6), w - px(8), h)});
        y += px(6) + h + px(2);
        break;
      }
      case PanelItemKind::empty: {
        const int h = px(11 * 1.4);
        out.push_back({&item, QRect(px(8), y + px(8), w - px(16), h)});
        y += h + px(16);
        break;
      }
      case PanelItemKind::row:
        out.push_back({&item, QRect(0, y, w, px(kRowHeight))});
        y += px(kRowHeight) + px(kRowGap);
        break;
      case PanelItemKind::subtabs: {
        const int n = static_cast<int>(item.subtabs.size());
        const int gap = px(4);
        const int each = n > 0 ? (w - gap * (n - 1)) / n : 0;
        for (int i = 0; i < n; ++i) {
          out.push_back({&item, QRect(i * (each + gap), y, each, px(kSubtabHeight)), i});
        }
        y += px(kSubtabHeight) + px(kRowGap);
        break;
      }
    }
  }
  return out;
}

int PanelWidget::contentHeight() const {
  const std::vector<Placed> placed = layoutItems();
  return placed.empty() ? 0 : placed.back().box.bottom() + scroll_ + px(kRowGap);
}

QRect PanelWidget::rowRect(int k) const {
  int n = 0;
  for (const Placed& placed : layoutItems()) {
    if (placed.item->kind == PanelItemKind::row && n++ == k) return placed.box;
  }
  return {};
}

void PanelWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  for (const Placed& placed : layoutItems()) {
    if (!placed.box.intersects(rect())) continue;
    const PanelItem& item = *placed.item;
    if (item.kind == PanelItemKind::section) {
      QFont font = monoFont(9);
      font.setLetterSpacing(QFont::AbsoluteSpacing, Metrics::current().pxf(0.5));
      p.setFont(font);
      p.setPen(QColor::fromRgba(0xFF3D444D));
      p.drawText(placed.box, Qt::AlignLeft | Qt::AlignVCenter, qs(item.text));
    } else if (item.kind == PanelItemKind::empty) {
      p.setFont(monoFont(11));
      p.setPen(QColor::fromRgba(0xFF484F58));
      p.drawText(placed.box, Qt::AlignLeft | Qt::AlignVCenter, qs(item.text));
    } else if (item.kind == PanelItemKind::row) {
      paintRow(p, item.row, placed.box);
    } else {
      paintSubtab(p, item.subtabs[placed.subtab], placed.subtab == 0, placed.box);
    }
  }
}

void PanelWidget::paintRow(QPainter& p, const PanelRow& row, const QRect& r) {
  p.save();
  p.setOpacity(row.locked ? 0.62 : row.muted ? 0.45 : 1.0);
  box(p, r, 4, rgba(0xFF0A0C0F, 0.55), rgba(0x1F8B949E));
  const QRect inner = r.adjusted(px(8), 0, -px(8), 0);
  const QRect icon(inner.left(), r.center().y() - px(18) / 2, px(18), px(18));
  p.save();
  p.setClipRect(icon);
  p.setFont(monoFont(14));
  p.setPen(Qt::white);
  p.drawText(icon, Qt::AlignCenter, qs(row.icon));
  p.restore();
  int right = inner.right();
  p.setFont(monoFont(11));
  const QString value = qs(row.value);
  const int valueWidth = p.fontMetrics().horizontalAdvance(value);
  p.setPen(QColor::fromRgba(row.valueColor));
  p.drawText(QRect(right - valueWidth, r.top(), valueWidth + 1, r.height()),
             Qt::AlignVCenter | Qt::AlignRight, value);
  right -= valueWidth + px(8);
  if (row.meta) {
    p.setFont(monoFont(10));
    const QString meta = qs(*row.meta);
    const int metaWidth = p.fontMetrics().horizontalAdvance(meta);
    p.setPen(QColor::fromRgba(row.locked ? 0xFF6E7681 : 0xFF484F58));
    p.drawText(QRect(right - metaWidth, r.top(), metaWidth + 1, r.height()), Qt::AlignVCenter,
               meta);
    right -= metaWidth + px(8);
  }
  p.setFont(monoFont(11));
  const int titleLeft = icon.right() + 1 + px(8);
  const int titleWidth = std::max(0, right - titleLeft);
  p.setPen(QColor::fromRgba(0xFF8B949E));
  p.drawText(QRect(titleLeft, r.top(), titleWidth, r.height()), Qt::AlignVCenter,
             p.fontMetrics().elidedText(qs(row.title), Qt::ElideRight, titleWidth));
  p.restore();
}

void PanelWidget::paintSubtab(QPainter& p, const PanelSubtab& tab, bool first, const QRect& r) {
  const std::uint32_t accent = first ? 0xFF7EE787 : 0xFFF2CC60;
  if (tab.on) {
    box(p, r, 4, rgba(accent, 0.08), rgba(accent, first ? 0.35 : 0.45));
  } else {
    box(p, r, 4, QColor(0, 0, 0, 0), rgba(0x1F8B949E));
  }
  p.setFont(monoFont(10));
  p.setPen(QColor::fromRgba(tab.on ? 0xFFC9D1D9 : 0xFF6E7681));
  p.drawText(r, Qt::AlignCenter, qs(tab.label));
}

void PanelWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  for (const Placed& placed : layoutItems()) {
    if (!placed.box.contains(event->position().toPoint())) continue;
    const PanelItem& item = *placed.item;
    if (item.kind == PanelItemKind::row) {
      const Tap tap = item.row.tap;  // the model is rebuilt while the tap runs
      runTap(controller_, tap);
    } else if (item.kind == PanelItemKind::subtabs) {
      const Tap tap = item.subtabs[placed.subtab].tap;
      runTap(controller_, tap);
    }
    return;
  }
}

void PanelWidget::wheelEvent(QWheelEvent* event) {
  const int limit = std::max(0, contentHeight() - height());
  scroll_ = std::clamp(scroll_ - event->angleDelta().y() / 4, 0, limit);
  update();
}

bool PanelWidget::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  for (const Placed& placed : layoutItems()) {
    if (placed.item->kind == PanelItemKind::row && placed.box.contains(help->pos()) &&
        !placed.item->row.tip.empty()) {
      QToolTip::showText(help->globalPos(), qs(placed.item->row.tip), this, placed.box);
      return true;
    }
  }
  QToolTip::hideText();
  event->ignore();
  return true;
}

}  // namespace velmora::ui
