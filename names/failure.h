#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <exception>

namespace zol {

// A failed host operation. Handlers catch it at their boundary and show text()
// to the user, so the text is always the host's own wording for the error.
class Failure : public std::exception {
public:
    explicit Failure(QString text, int errorNumber = 0)
        : m_text(std::move(text)), m_what(m_text.toUtf8()), m_errorNumber(errorNumber) {}

    // The failure that the system reports for an errno value: strerror's text,
    // translated where the program knows the error.
    static Failure fromErrno(int errorNumber);
    // The errno values whose texts the program translates itself.
    static QList<int> translatedErrorNumbers();

    const QString &text() const { return m_text; }
    int errorNumber() const { return m_errorNumber; }
    // The text in UTF-8, for code that knows only standard exceptions.
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_text;
    QByteArray m_what;
    int m_errorNumber;
};

} // namespace zol
