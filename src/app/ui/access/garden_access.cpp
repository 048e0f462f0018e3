/*
 * Gives the garden widget two accessible parts, the stock list and the plots table. Each part's
 * role, name, box and state are read from the widget's model on demand in partData, and a press
 * goes back to the widget as a plain or shift tap. A part place is a top index with a sub index,
 * where -1 stands for the part itself and any other value for an entry or cell within it. On each
 * model change, follow compares a layout fingerprint with the last one, and while a client listens
 * it announces a reorder and any renamed parts.
 */
#include "ui/access/garden_access.h"

#include "l10n/messages.h"
#include "ui/views/garden_widget.h"

namespace velmora::ui::access {
namespace {

using Hit = GardenWidget::Hit;

// The hit's first field is true for the stock rail; the sub index becomes the entry or cell index.
Hit hitOf(PartPlace place) { return {place.top == GardenAccessible::stock, place.sub}; }

// A fingerprint of the layout: 3 entries, 20 cells and 4 rows give 3000 + 200 + 4 = 3204.
std::size_t shapeOf(const GardenView& model) {
  return model.rail.entries.size() * 1000 + model.cells.size() * 10 +
         static_cast<std::size_t>(model.rows);
}

}  // namespace

GardenAccessible::GardenAccessible(GardenWidget* garden)
    : QAccessibleWidget(garden, QAccessible::Grouping), Follower(garden) {
  shape_ = shapeOf(garden->model());
}

GardenAccessible::~GardenAccessible() { dropParts(); }

GardenWidget* GardenAccessible::garden() const { return static_cast<GardenWidget*>(widget()); }

QString GardenAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return QString::fromStdString(msg("tab_garden"));
  return QAccessibleWidget::text(t);
}

// The children are only the top parts; their entries and cells are reached through the parts
// themselves.
QAccessibleInterface* GardenAccessible::child(int index) const {
  return const_cast<GardenAccessible*>(this)->part({index, -1});
}

int GardenAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* part = dynamic_cast<const PartAccessible*>(child);
  // Entries, cells and parts of another host are not direct children.
  if (!part || &part->host() != this || part->place().sub >= 0) return -1;
  return part->place().top;
}

QAccessibleInterface* GardenAccessible::childAt(int x, int y) const {
  for (int i = 0; i < childCount(); ++i) {
    QAccessibleInterface* c = child(i);
    if (c && c->rect().contains(x, y)) return c;
  }
  return nullptr;
}

QAccessibleInterface* GardenAccessible::focusChild() const {
  const std::optional<PartPlace> place = focusedPart();
  // There is no focused part while the widget lacks the keyboard focus, even if a mark is set.
  if (!place || !widget()->hasFocus()) return nullptr;
  return const_cast<GardenAccessible*>(this)->part(*place);
}

std::pair<int, int> GardenAccessible::tableShape(int top) const {
  if (top != plots) return {0, 0};
  return {garden()->model().rows, kGridColumns};
}

PartData GardenAccessible::partData(PartPlace place) const {
  const GardenWidget* g = garden();
  const GardenView& model = g->model();
  PartData d;
  if (place.top == stock) {
    d.children = static_cast<int>(model.rail.entries.size());
    if (place.sub < 0) {
      d.role = QAccessible::List;
      d.name = QString::fromStdString(model.rail.header);
      if (model.rail.hint) d.description = QString::fromStdString(*model.rail.hint);
      d.box = g->railRect();
      return d;
    }
    const RailEntry& entry = model.rail.entries[static_cast<std::size_t>(place.sub)];
    d.role = QAccessible::ListItem;
    d.name = g->spokenNameOf(hitOf(place));
    d.description = g->tipOf(hitOf(place));
    d.checkable = true;
    d.selected = entry.selected;
    d.press = true;
    // The entry's box is clipped to the rail, so an entry partly outside it reports only the share
    // inside.
    d.box = g->railEntryRect(place.sub) & g->railRect();
    return d;
  }
  if (place.top == plots) {
    d.children = static_cast<int>(model.cells.size());
    if (place.sub < 0) {
      d.role = QAccessible::Table;
      d.name = QString::fromStdString(msg("a11y_plots"));
      d.box = g->gridRect();
      return d;
    }
    d.role = QAccessible::Cell;
    d.name = g->spokenNameOf(hitOf(place));
    d.description = g->tipOf(hitOf(place));
    d.press = true;
    // The cells are numbered row by row: in a grid of 5 columns, cell 7 sits at row 1, column 2.
    d.row = place.sub / kGridColumns;
    d.column = place.sub % kGridColumns;
    d.box = g->cellRect(place.sub);
  }
  return d;
}

void GardenAccessible::pressPart(PartPlace place, bool shift) {
  // The list and the table themselves do nothing when pressed.
  if (place.sub < 0) return;
  garden()->press(hitOf(place), shift ? TapVariant::shift : TapVariant::plain);
}

std::optional<PartPlace> GardenAccessible::focusedPart() const {
  const std::optional<Hit> mark = garden()->focusMark();
  if (!mark) return std::nullopt;
  return PartPlace{mark->rail ? stock : plots, mark->index};
}

// The shape is stored even when nothing is announced, so a client that starts listening later is
// told only of layouts that change from then on.
void GardenAccessible::follow(bool announce) {
  const std::size_t shape = shapeOf(garden()->model());
  const bool reshaped = shape != shape_;
  shape_ = shape;
  if (!announce) return;
  if (reshaped) {
    sendEvent(madePart({stock, -1}), QAccessible::ObjectReorder);
    sendEvent(madePart({plots, -1}), QAccessible::ObjectReorder);
  }
  announceRenamedParts();
}

void GardenAccessible::announceFocus() { announceFocusedPart(); }

}  // namespace velmora::ui::access
