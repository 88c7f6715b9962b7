#include "platform/application_start.h"

#include "platform/translations.h"

#include <QApplication>

#include <cstdio>
#include <mutex>
#include <vector>

#include <unistd.h>

namespace zol {

namespace {

// A message of Qt's, copied whole: the context's strings may not outlive
// the call that gave them.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::mutex heldLock;
std::vector<HeldMessage> heldMessages;
const std::function<int()> *answerOnFailure = nullptr;

// Qt reports a platform that cannot start as a fatal message, and aborts
// once the handler returns: so the handler does not return.
void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // The application is made as far as its platform, enough to take
        // translations: the answer speaks the desktop's language too.
        installTranslations();
        const int status = (*answerOnFailure)();
        std::fflush(nullptr);
        ::_exit(status);
    }
    const std::lock_guard lock(heldLock);
    heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

std::unique_ptr<QApplication> startApplication(int &argc, char **argv,
                                               const std::function<int()> &answerWithoutDisplay)
{
    answerOnFailure = &answerWithoutDisplay;
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    answerOnFailure = nullptr;
    installTranslations();

    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldLock);
        messages.swap(heldMessages);
    }
    for (const HeldMessage &message : messages) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    return app;
}

QString noDisplayMessage()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QCoreApplication::translate("Program", "zol: needs a desktop session to open its window, and "
                                                      "neither DISPLAY nor WAYLAND_DISPLAY is set");
    return QCoreApplication::translate("Program", "zol: needs a desktop session to open its window, and no "
                                                  "display answers at the DISPLAY or WAYLAND_DISPLAY set");
}

} // namespace zol
