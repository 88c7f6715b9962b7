#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// Lets GoogleTest show texts as texts in its failure messages: control
// characters visible, a very long text cut short.
inline void PrintTo(const QString &text, std::ostream *out)
{
    constexpr qsizetype kShown = 200;
    *out << '"';
    for (const QChar c : QStringView(text).left(kShown)) {
        if (c == QLatin1Char('\r'))
            *out << "\\r";
        else if (c == QLatin1Char('\n'))
            *out << "\\n";
        else
            *out << QString(c).toStdString();
    }
    *out << (text.size() > kShown ? "...\"" : "\"");
}

// Names and contents as bytes, those that are not printable escaped.
inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << '"' << bytes.toPercentEncoding(" ()./*?<>").toStdString() << '"';
}
