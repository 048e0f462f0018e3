/*
 * Presents a side panel's model items to screen readers as parts of one list, built through the
 * PartHost machinery. partData turns each item alternative into a role, name, value and press
 * flags, and reads the model again on every call. child, indexOfChild and focusChild all go
 * through PartHost::part, so one place always yields the same object. follow compares a per-item
 * layout signature from kindsOf with the one kept in kinds_. A changed signature sends one
 * ObjectReorder and forgets the names already spoken; an unchanged one sends NameChanged only for
 * parts whose names differ.
 */
#include "ui/access/panel_access.h"

#include "l10n/messages.h"
#include "ui/views/panel_widget.h"
#include "views/spoken.h"

namespace velmora::ui::access {
namespace {

QString qstr(const std::string& text) { return QString::fromStdString(text); }

// Builds a layout signature with one entry per item, in display order: the item's variant index
// times 1000, plus its inner part count for the alternatives that have one. For example,
// alternative index 3 with 2 tabs gives 3002. The entry changes when an item changes kind or gains
// or loses tabs, cards or chips.
std::vector<std::size_t> kindsOf(const PanelView& model) {
  std::vector<std::size_t> kinds;
  for (const PanelItem& item : model.items) {
    std::size_t parts = 0;
    if (const auto* bar = std::get_if<PanelSubtabs>(&item)) parts = bar->tabs.size();
    if (const auto* stage = std::get_if<CounterStage>(&item)) parts = stage->cards.size();
    if (const auto* chips = std::get_if<PantryChips>(&item)) parts = chips->chips.size();
    kinds.push_back(item.index() * 1000 + parts);
  }
  return kinds;
}

// What a click on `tap` does: something, or nothing at all.
bool acts(const Tap& tap) { return tap.kind != TapKind::none; }

// An empty result means the tap has no Shift variant. PartAccessible checks for emptiness to
// decide whether it offers a second action.
QString shiftName(const Tap& tap) {
  return tap.shiftSteps.empty() ? QString() : qstr(tap.shiftLabel);
}

}  // namespace

// kinds_ is seeded here, so the first follow reports a reshape only if the layout differs from the
// one at construction.
PanelAccessible::PanelAccessible(PanelWidget* panel)
    : QAccessibleWidget(panel, QAccessible::List),
      Follower(panel),
      kinds_(kindsOf(panel->model())) {}

// Deletes the part interfaces registered with Qt's cache while this host is still alive for them
// to refer to.
PanelAccessible::~PanelAccessible() { dropParts(); }

PanelWidget* PanelAccessible::panel() const { return static_cast<PanelWidget*>(widget()); }

QString PanelAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) {
    // Uses the same tab_ message key as the shell's tab labels, so the panel is named after the
    // tab that shows it.
    return qstr(msg("tab_" + std::string(viewId(panel()->model().view))));
  }
  return QAccessibleWidget::text(t);
}

int PanelAccessible::partCount() const { return static_cast<int>(panel()->model().items.size()); }

// A top-level child index is the item index. part returns nullptr when the index is out of range.
QAccessibleInterface* PanelAccessible::child(int index) const {
  return const_cast<PanelAccessible*>(this)->part({index, -1});
}

int PanelAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* part = dynamic_cast<const PartAccessible*>(child);
  // Only top-level parts of this host are direct children; a sub-part such as a tab belongs to its
  // bar part.
  if (!part || &part->host() != this || part->place().sub >= 0) return -1;
  return part->place().top;
}

QAccessibleInterface* PanelAccessible::childAt(int x, int y) const {
  // Scans from the last item to the first, so a later item wins where boxes overlap. Part rects
  // are in global coordinates.
  for (int i = childCount() - 1; i >= 0; --i) {
    QAccessibleInterface* c = child(i);
    if (c && c->rect().contains(x, y)) return c;
  }
  return nullptr;
}

QAccessibleInterface* PanelAccessible::focusChild() const {
  const std::optional<PartPlace> place = focusedPart();
  // The focus mark counts only while the widget itself has keyboard focus.
  if (!place || !widget()->hasFocus()) return nullptr;
  return const_cast<PanelAccessible*>(this)->part(*place);
}

PartData PanelAccessible::partData(PartPlace place) const {
  const PanelWidget* p = panel();
  // top must index an existing item; callers reach this through holds or a part already validated.
  const PanelItem& item = p->model().items[static_cast<std::size_t>(place.top)];
  PartData d;
  d.box = p->spotRect({place.top, place.sub});
  std::visit(Overloaded{
                 [&](const PanelSection& section) {
                   d.role = QAccessible::Heading;
                   d.name = qstr(section.text);
                 },
                 [&](const PanelNote& note) {
                   d.role = QAccessible::StaticText;
                   d.name = qstr(note.text);
                 },
                 [&](const PanelRow& row) {
                   d.role = QAccessible::ListItem;
                   d.name = qstr(spokenName(row));
                   d.value = qstr(row.value);
                   d.description = qstr(row.tip);
                   d.press = acts(row.tap);
                   d.shiftName = shiftName(row.tap);
                 },
                 [&](const PanelSubtabs& bar) {
                   d.children = static_cast<int>(bar.tabs.size());
                   // children is set before the early return. holds reads it from the bar place
                   // {top, -1} to bound sub-places.
                   if (place.sub < 0) {
                     d.role = QAccessible::PageTabList;
                     d.name = qstr(msg("a11y_subtabs"));
                     return;
                   }
                   const PanelSubtab& tab = bar.tabs[static_cast<std::size_t>(place.sub)];
                   d.role = QAccessible::PageTab;
                   d.name = qstr(tab.label);
                   d.checkable = true;
                   d.selected = tab.on;
                   d.press = acts(tab.tap);
                 },
                 [&](const BurnerRow& burner) {
                   d.role = QAccessible::ListItem;
                   d.name = qstr(spokenName(burner));
                   d.press = acts(burner.tap);
                 },
                 [&](const CounterStage& stage) {
                   d.children = static_cast<int>(stage.cards.size());
                   if (place.sub < 0) {
                     // A stage with no cards reads as plain text. In both cases its name is the
                     // stage's emptyText.
                     d.role = stage.cards.empty() ? QAccessible::StaticText : QAccessible::List;
                     d.name = qstr(stage.emptyText);
                     return;
                   }
                   const CustomerCard& card = stage.cards[static_cast<std::size_t>(place.sub)];
                   d.role = QAccessible::ListItem;
                   d.name = qstr(spokenName(card));
                   d.press = acts(card.tap);
                 },
                 [&](const PantryChips& chips) {
                   d.role = QAccessible::StaticText;
                   d.name = qstr(spokenText(chips));
                 },
             },
             item);
  return d;
}

void PanelAccessible::pressPart(PartPlace place, bool shift) {
  // A sub of -1 passes through, so a top-level row is pressed as a whole.
  panel()->press({place.top, place.sub}, shift ? TapVariant::shift : TapVariant::plain);
}

std::optional<PartPlace> PanelAccessible::focusedPart() const {
  const std::optional<PanelWidget::Spot> spot = panel()->focusMark();
  if (!spot) return std::nullopt;
  return PartPlace{spot->item, spot->part};
}

void PanelAccessible::follow(bool announce) {
  std::vector<std::size_t> kinds = kindsOf(panel()->model());
  // The signature is refreshed even when nothing is announced, so a silent follow still moves the
  // baseline.
  const bool reshaped = kinds != kinds_;
  kinds_ = std::move(kinds);
  if (!announce) return;
  if (reshaped) {
    // Another layout: what a client holds by place may now be another element.
    forgetSaidNames();
    sendEvent(this, QAccessible::ObjectReorder);
    return;
  }
  // With the same layout, a place still holds the same element, so only renamed parts are
  // reported.
  announceRenamedParts();
}

void PanelAccessible::announceFocus() { announceFocusedPart(); }

}  // namespace velmora::ui::access
