#pragma once

#include <QString>

#include <exception>

namespace zol {

// A failed host operation. Handlers catch it at their boundary and show text()
// to the user, so the text is always the host's own wording for the error.
class Failure : public std::exception {
public:
    explicit Failure(QString text, int errorNumber = 0)
        : m_text(std::move(text)), m_errorNumber(errorNumber) {}

    // The failure that the system reports for an errno value (strerror's text).
    static Failure fromErrno(int errorNumber);

    const QString &text() const { return m_text; }
    int errorNumber() const { return m_errorNumber; }
    const char *what() const noexcept override { return "zol::Failure"; }

private:
    QString m_text;
    int m_errorNumber;
};

} // namespace zol
