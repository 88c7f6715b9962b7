#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <vector>

namespace zol::test {

// A program and its arguments as execv takes them, made before a fork: a
// copy of a threaded process may make system calls only.
class CommandWords {
public:
    CommandWords(const QString &program, const QStringList &arguments)
    {
        m_words.push_back(QFile::encodeName(program));
        for (const QString &argument : arguments)
            m_words.push_back(argument.toLocal8Bit());
        for (QByteArray &word : m_words)
            m_argv.push_back(word.data());
        m_argv.push_back(nullptr);
    }

    CommandWords(const CommandWords &) = delete;
    CommandWords &operator=(const CommandWords &) = delete;

    const char *program() const { return m_argv[0]; }
    char *const *argv() const { return m_argv.data(); }

private:
    std::vector<QByteArray> m_words;
    std::vector<char *> m_argv;
};

} // namespace zol::test
