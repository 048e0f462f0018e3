// The painted parts of a widget as accessible objects. A widget that paints its own tabs, rows or
// plots gets one PartHost (its accessible interface); each part is a PartAccessible addressed by
// its place: a top-level part by its index, a part inside one (a tab in a tab bar, a cell in the
// plot table) by its parent's index and its own. Parts read the host's model each time they are
// asked, so a part never shows stale text; and the objects stay the same for the same place as
// long as the widget lives, so a screen reader may keep them between model changes.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRect>
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace velmora::ui::access {

// What one part is now.
struct PartData {
  QAccessible::Role role = QAccessible::NoRole;
  QString name;
  QString description;  // the tooltip
  QString value;
  QRect box;  // host widget pixels; empty when the part is not on screen
  bool selected = false;
  bool checkable = false;  // a tab or a stock entry that can be chosen
  bool press = false;      // a click does something: the press action
  QString shiftName;       // the Shift+click's own action name; empty when there is none
  int children = 0;
  int row = -1;  // table cells only
  int column = -1;
};

// A part's place: the top-level part `top` itself (sub < 0) or its child `sub`.
struct PartPlace {
  int top = -1;
  int sub = -1;
  bool operator==(const PartPlace&) const = default;
  auto operator<=>(const PartPlace&) const = default;
};

class PartAccessible;

// Implemented by the accessible interface of a widget that paints parts.
class PartHost {
 public:
  virtual ~PartHost();

  // How many top-level parts there are now, and the data of one.
  virtual int partCount() const = 0;
  virtual PartData partData(PartPlace place) const = 0;
  // Does what a click on the part does; `shift`: what a Shift+click does.
  virtual void pressPart(PartPlace place, bool shift) = 0;
  // The part that holds the widget's keyboard focus mark, if any.
  virtual std::optional<PartPlace> focusedPart() const { return std::nullopt; }
  // The table interface's shape, for a top-level part of role Table.
  virtual std::pair<int, int> tableShape(int /*top*/) const { return {0, 0}; }

  virtual QWidget* hostWidget() const = 0;
  virtual QAccessibleInterface* hostInterface() = 0;
  // The index among the host's children of top-level part `top`; −1 when it is not listed.
  virtual int childIndexOfPart(int top) const { return top; }

  // The part's accessible object, made on first use and kept (registered with Qt's cache) until
  // the host goes away; nullptr when the place holds no part now.
  PartAccessible* part(PartPlace place);
  // The parts made so far, for sending change events about them.
  std::vector<PartAccessible*> madeParts() const;
  // The part at `place` if it was made already (a client has seen it); else nullptr.
  PartAccessible* madePart(PartPlace place) const;
  bool holds(PartPlace place) const;

 protected:
  // Forgets every part; called by the host's destructor.
  void dropParts();
  // Sends NameChanged for each part a client has seen whose name is not the one last said.
  void announceRenamedParts();
  // Forgets the names said: after a new layout a place may hold another element.
  void forgetSaidNames() { said_.clear(); }
  // Sends Focus for the part that holds the focus mark, while the widget has the keyboard focus.
  void announceFocusedPart();

 private:
  struct Made {
    PartAccessible* part;
    QAccessible::Id id;  // deleted by id: Qt's cache may have deleted it first at exit
  };
  std::map<PartPlace, Made> parts_;
  std::map<PartPlace, QString> said_;  // the names last said, of the parts made
};

// One painted part.
class PartAccessible final : public QAccessibleInterface,
                             public QAccessibleActionInterface,
                             public QAccessibleTableInterface,
                             public QAccessibleTableCellInterface {
 public:
  PartAccessible(PartHost& host, PartPlace place) : host_(host), place_(place) {}

  PartPlace place() const { return place_; }
  PartHost& host() const { return host_; }
  PartData data() const;

  // QAccessibleInterface
  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleActionInterface
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

  // QAccessibleTableInterface (role Table)
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  // QAccessibleTableCellInterface (role Cell)
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override;
  int rowIndex() const override;
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

 private:
  PartHost& host_;
  PartPlace place_;
};

// Whether events are worth sending: a screen reader or another client listens.
bool clientListening();
// A client in the same process (a test: the offscreen platform has no bridge to a real one). While
// one is set, clientListening() is true and every event sent here reaches it too; nullptr: none.
using InProcessClient = void (*)(QAccessibleEvent* event);
void setInProcessClient(InProcessClient client);
// Sends `event` to the platform's client, if any, and to the in-process one.
void notify(QAccessibleEvent& event);
// Sends `type` (Focus, NameChanged, ObjectReorder, ...) about an accessible object.
void sendEvent(QAccessibleInterface* iface, QAccessible::Event type);

}  // namespace velmora::ui::access
