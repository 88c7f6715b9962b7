#pragma once

#include "rename/batch_engine.h"
#include "rename/handlers/handlers.h"
#include "rename/journal_session.h"

#include <QCoreApplication>
#include <QPointer>

#include <functional>
#include <optional>

namespace zol {

// The batch rename of every listed file in one of three modes.
class BatchRename : private Handlers {
    Q_DECLARE_TR_FUNCTIONS(BatchRename)

public:
    using Handlers::Handlers;

    void cmdGoChange_Click();
    void txtChange_KeyPress(int keyCode);
    void cmdStop_Click();

private:
    void AddPrefix();
    void ChangeNames();
    void SubtractPrefix();
    enum class Outcome { Completed, Stopped, Failed, ProgramEnded };

    // While a batch runs, the commands that would act on it are unavailable
    // and Stop is shown; all comes back however the batch ends, and so does
    // the focus, which disabling may have moved.
    class BatchLock {
    public:
        explicit BatchLock(BatchRename &batch);
        ~BatchLock();

    private:
        BatchRename &batch;
        QPointer<QWidget> focus;
    };

    // What a mode hands to the frame the three share: the question to
    // confirm, how it names each file, and its name in the journal.
    struct Plan {
        QString question;
        WantedName wanted;
        QString mode;
    };

    bool hasWork();
    // The shared frame: the precondition, then the mode's preparation, the
    // confirmation and the walk over the list.
    void runMode(const std::function<Plan()> &prepare);
    // The question of a prefix mode, with the folder for %1 and the prefix for %2.
    QString prefixQuestion(const QString &question) const;
    void renameAll(const Plan &plan);
    // The walk over the list, and the one trap of its failures: the file
    // that failed stays selected and the failure is shown.
    Outcome walkList(const WantedName &wanted, JournalSession &journal);
    // Renames file after file; position tells which one it has come to.
    Outcome renameEach(const WantedName &wanted, JournalSession &journal, int &position);
    void setCommandsAvailable(bool available);

    bool m_running = false;
    QString m_shownFailure; // the last failure a step has shown
};

} // namespace zol
