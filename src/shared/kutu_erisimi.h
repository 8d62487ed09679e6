// What a screen reader or an automation tool sees of a text box, and how it writes into one.
// Qt's own interface writes such text with setText, past every rule a box keeps for its
// user's edits; this one writes it as the user's own edit (the selection replaced, as by a
// paste), so that whatever an entry field does with typed and pasted text it does with this
// text too. Reading is the same as Qt's.
#pragma once

class QLineEdit;

namespace KutuErişimi {

// Makes every text box of the program answer the accessibility interface this way. Once is
// enough; later calls do nothing. Needs the application object.
void Kur();

// `kutu` answers with this interface from now on, even if Qt's own had already been made for
// it (a screen reader that was running while the box was built).
void Bağla(QLineEdit* kutu);

} // namespace KutuErişimi
