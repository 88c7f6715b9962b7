#pragma once

#include "fs/renaming_folder.h"
#include "names/names.h"
#include "rename/handlers.h"
#include "rename/rename_journal.h"

#include <QPointer>

#include <functional>
#include <optional>

namespace zol {

// The batch rename of every listed file in one of three modes.
class BatchRename : private Handlers {
public:
    using Handlers::Handlers;

    void cmdGoChange_Click();
    void txtChange_KeyPress(int keyCode);
    void cmdStop_Click();

    // Each new name is made free by the rename's own refusal, which answers
    // as the existence probe would. A test can have a probe asked before
    // each rename instead, one that lets another program act between the
    // probe and the rename. The name is written as it stands, so "*" and "?"
    // in it are no wildcards.
    void setExistenceProbe(ExistenceProbeFn probe) { m_probe = std::move(probe); }
    // Whether batches write the journal that undoes them; the benchmarks
    // time a batch without it too.
    void setJournalling(bool journalling) { m_journalling = journalling; }

private:
    // The wanted name for one old name, or an empty optional for a file the
    // mode leaves alone.
    using WantedName = std::function<std::optional<QString>(int position, const QString &old)>;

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
    QString prefixQuestion(const QString &title, const QString &action) const;
    void renameAll(const Plan &plan);
    Outcome walkList(const WantedName &wanted, RenameJournal &journal);
    // One step's rename: the selected file to the first free form of name,
    // lowered, written down first. False once a failure has been shown.
    bool renameSelected(const fs::RenamingFolder &folder, const QString &name, RenameJournal &journal);
    void setCommandsAvailable(bool available);

    bool m_running = false;
    ExistenceProbeFn m_probe;
    bool m_journalling = true;
    QString m_shownFailure; // the last failure a step has shown
};

} // namespace zol
