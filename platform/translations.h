#pragma once

namespace zol {

// Installs on the running application the program's translation into the
// language the desktop asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt
// reads them) and Qt's own, which the standard buttons of the boxes speak.
// A language without a translation, or a text a translation leaves out,
// stays English.
void installTranslations();

} // namespace zol
