/*
 * Keeps one accessible object per painted part and routes every query back to the host.
 * PartHost::part creates a PartAccessible on first request, registers it with Qt and stores it in
 * parts_ by place; dropParts later deletes these by id. A PartAccessible holds only its host and
 * place, and data() asks partData each time, so every answer reflects the current model. said_
 * records the last name spoken per place so announceRenamedParts can report real changes only. The
 * free functions at the end send events to Qt's bridge and to an optional in-process client.
 */
#include "ui/access/part.h"

#include <QWidget>
#include <QWindow>

namespace velmora::ui::access {

PartHost::~PartHost() = default;

PartAccessible* PartHost::part(PartPlace place) {
  // Validating first means no object is ever created for a place that holds nothing now. The cache
  // lookup returns the same object for a repeated place.
  if (!holds(place)) return nullptr;
  auto it = parts_.find(place);
  if (it != parts_.end()) return it->second.part;
  auto* made = new PartAccessible(*this, place);
  const QAccessible::Id id = QAccessible::registerAccessibleInterface(made);  // Qt's cache owns it
  parts_.emplace(place, Made{made, id});
  return made;
}

// Follows the map's order of places: top first, then sub, with -1 before 0.
std::vector<PartAccessible*> PartHost::madeParts() const {
  std::vector<PartAccessible*> made;
  for (const auto& [place, entry] : parts_) made.push_back(entry.part);
  return made;
}

PartAccessible* PartHost::madePart(PartPlace place) const {
  const auto it = parts_.find(place);
  return it == parts_.end() ? nullptr : it->second.part;
}

bool PartHost::holds(PartPlace place) const {
  if (place.top < 0 || place.top >= partCount()) return false;
  // A sub-place is held when sub is below the parent's child count. With 5 tabs at top 3, {3,4}
  // holds and {3,5} does not.
  return place.sub < 0 || place.sub < partData({place.top, -1}).children;
}

void PartHost::dropParts() {
  std::map<PartPlace, Made> parts;
  // Swapping leaves parts_ empty before any interface is deleted, so lookups made during deletion
  // find nothing stale.
  parts.swap(parts_);
  for (const auto& [place, made] : parts) QAccessible::deleteAccessibleInterface(made.id);
}

void PartHost::announceRenamedParts() {
  // Only the parts a client has seen can have a name it remembers.
  for (PartAccessible* made : madeParts()) {
    const PartPlace place = made->place();
    if (!holds(place)) continue;
    const QString name = partData(place).name;
    // The first look at a place only records its name. A later differing name updates the record
    // and sends NameChanged.
    auto [it, fresh] = said_.try_emplace(place, name);
    if (!fresh && it->second != name) {
      it->second = name;
      sendEvent(made, QAccessible::NameChanged);
    }
  }
}

void PartHost::announceFocusedPart() {
  const std::optional<PartPlace> place = focusedPart();
  // part may create the object here, so focus is reported even for a part no client asked for yet.
  if (place && hostWidget()->hasFocus()) sendEvent(part(*place), QAccessible::Focus);
}

PartData PartAccessible::data() const {
  // A place that no longer holds anything yields default data (NoRole, empty text) rather than
  // calling partData out of range.
  return host_.holds(place_) ? host_.partData(place_) : PartData{};
}

bool PartAccessible::isValid() const { return host_.hostWidget() && host_.holds(place_); }

QWindow* PartAccessible::window() const {
  QWidget* top = host_.hostWidget()->window();
  return top ? top->windowHandle() : nullptr;
}

QAccessibleInterface* PartAccessible::parent() const {
  // A top-level part's parent is the host; a sub-part's parent is the part at {top, -1}.
  if (place_.sub < 0) return host_.hostInterface();
  return host_.part({place_.top, -1});
}

int PartAccessible::childCount() const { return place_.sub < 0 ? data().children : 0; }

QAccessibleInterface* PartAccessible::child(int index) const {
  if (place_.sub >= 0 || index < 0 || index >= childCount()) return nullptr;
  return host_.part({place_.top, index});
}

int PartAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* part = dynamic_cast<const PartAccessible*>(child);
  // Answers only for sub-parts of this same top part and host; a sub-part itself has no children.
  if (!part || &part->host_ != &host_ || place_.sub >= 0 || part->place_.top != place_.top) {
    return -1;
  }
  return part->place_.sub;
}

QAccessibleInterface* PartAccessible::childAt(int x, int y) const {
  for (int i = 0; i < childCount(); ++i) {
    QAccessibleInterface* c = child(i);
    if (c && c->rect().contains(x, y)) return c;
  }
  return nullptr;
}

QString PartAccessible::text(QAccessible::Text t) const {
  const PartData d = data();
  switch (t) {
    case QAccessible::Name:
      return d.name;
    case QAccessible::Description:
      return d.description;
    case QAccessible::Value:
      return d.value;
    default:
      return {};
  }
}

QRect PartAccessible::rect() const {
  const QRect box = data().box;
  // PartData boxes are in host widget pixels, and Qt expects screen coordinates, so only the
  // top-left is mapped.
  if (box.isEmpty()) return {};
  return QRect(host_.hostWidget()->mapToGlobal(box.topLeft()), box.size());
}

QAccessible::Role PartAccessible::role() const { return data().role; }

QAccessible::State PartAccessible::state() const {
  QAccessible::State s;
  if (!isValid()) {
    s.invalid = true;
    return s;
  }
  const PartData d = data();
  const QWidget* widget = host_.hostWidget();
  s.invisible = !widget->isVisible();
  // An empty box intersects nothing, so a part without a box is always reported offscreen.
  s.offscreen = s.invisible || !d.box.intersects(widget->rect());
  s.selectable = d.checkable;
  s.selected = d.selected;
  s.focusable = d.press;
  s.focused = widget->hasFocus() && host_.focusedPart() == place_;
  s.readOnly = d.role == QAccessible::StaticText || d.role == QAccessible::Heading;
  return s;
}

void* PartAccessible::interface_cast(QAccessible::InterfaceType type) {
  const QAccessible::Role r = role();
  // The action interface is offered for every role. The table and cell interfaces follow the
  // current role, which can change between calls.
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  if (type == QAccessible::TableInterface && r == QAccessible::Table) {
    return static_cast<QAccessibleTableInterface*>(this);
  }
  if (type == QAccessible::TableCellInterface && r == QAccessible::Cell) {
    return static_cast<QAccessibleTableCellInterface*>(this);
  }
  return nullptr;
}

QStringList PartAccessible::actionNames() const {
  const PartData d = data();
  QStringList names;
  if (d.press) names << pressAction();
  // The Shift action is listed only next to the press action.
  if (d.press && !d.shiftName.isEmpty()) names << d.shiftName;
  return names;
}

void PartAccessible::doAction(const QString& actionName) {
  const PartData d = data();
  if (!d.press) return;
  // The Shift name is checked first, so an action named like the press action but matching
  // shiftName runs as a Shift press.
  const bool shift = !d.shiftName.isEmpty() && actionName == d.shiftName;
  if (!shift && actionName != pressAction()) return;
  // The host may rebuild its model while the part's action runs; this object stays.
  host_.pressPart(place_, shift);
}

QStringList PartAccessible::keyBindingsForAction(const QString& actionName) const {
  const PartData d = data();
  if (!d.press) return {};
  if (actionName == pressAction()) return {QStringLiteral("Return")};
  if (!d.shiftName.isEmpty() && actionName == d.shiftName) return {QStringLiteral("Shift+Return")};
  return {};
}

QAccessibleInterface* PartAccessible::cellAt(int row, int column) const {
  // Cells are children in row-major order: with 3 columns, row 1 column 2 is child 5.
  const auto [rows, columns] = host_.tableShape(place_.top);
  if (row < 0 || column < 0 || row >= rows || column >= columns) return nullptr;
  return child(row * columns + column);
}

int PartAccessible::columnCount() const { return host_.tableShape(place_.top).second; }

int PartAccessible::rowCount() const { return host_.tableShape(place_.top).first; }

int PartAccessible::columnIndex() const { return data().column; }

int PartAccessible::rowIndex() const { return data().row; }

QAccessibleInterface* PartAccessible::table() const { return parent(); }

namespace {
// Set only through setInProcessClient; nullptr means no in-process client.
InProcessClient inProcessClient = nullptr;
}  // namespace

bool clientListening() { return inProcessClient || QAccessible::isActive(); }

void setInProcessClient(InProcessClient client) { inProcessClient = client; }

void notify(QAccessibleEvent& event) {
  // The in-process client sees the event before Qt's bridge does.
  if (inProcessClient) inProcessClient(&event);
  QAccessible::updateAccessibility(&event);
}

void sendEvent(QAccessibleInterface* iface, QAccessible::Event type) {
  // A null interface is ignored, so callers may pass madePart's nullptr for parts no client has
  // seen.
  if (!iface) return;
  QAccessibleEvent event(iface, type);
  notify(event);
}

}  // namespace velmora::ui::access
