#pragma once

class QMetaObject;

namespace zol {

// Screen readers see the entries of the lists of class listClass (a
// QListView) through an interface of the program's own: Qt's reports the
// current entry as focused even while the focus is in another control, so a
// screen reader that trusts the state would be told two things have it.
void tellEntriesFocusedOnlyWithTheList(const QMetaObject &listClass);

} // namespace zol
