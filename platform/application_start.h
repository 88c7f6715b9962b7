#pragma once

#include <QString>

#include <functional>
#include <memory>

class QApplication;

namespace zol {

// Makes the application object. Where its platform cannot start (no display
// answers, as over ssh or on a server), Qt would print several lines and
// abort with a core dump; instead answerWithoutDisplay runs and the process
// ends at once with the status it gives. Qt's own messages of the start are
// held back meanwhile: dropped on that failure, passed on after a good start.
// Either way the program's translations are installed first.
// argc must outlive the application, as QApplication keeps a reference to it.
std::unique_ptr<QApplication> startApplication(int &argc, char **argv,
                                               const std::function<int()> &answerWithoutDisplay);

// The one line that says why no window can open, naming the variables a
// desktop session sets.
QString noDisplayMessage();

} // namespace zol
