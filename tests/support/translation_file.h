#pragma once

#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zol::test {

// A .ts file as lupdate writes it and translators fill it in.
struct Message {
    QString context;
    QString source;
    bool numerus = false;
    QString type; // the translation's: "unfinished", "vanished", "obsolete" or none
    QStringList forms; // the translation, or each of its plural forms

    // Whether the text is still one of the program's, not one lupdate keeps
    // only because it was there once.
    bool isCurrent() const { return type != QLatin1String("vanished") && type != QLatin1String("obsolete"); }
};

struct TranslationFile {
    QString language;
    std::vector<Message> messages;
};

// The text of the element the reader is at, with the characters XML cannot
// hold, which lupdate writes as <byte value="xd"/>, put back.
inline QString readText(QXmlStreamReader &xml)
{
    QString text;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("byte"))
                text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        }
        if (xml.isEndElement())
            --depth;
    }
    return text;
}

inline TranslationFile readTranslations(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    TranslationFile read;
    QXmlStreamReader xml(&file);
    QString context;
    Message message{{}, {}, false, {}, {}};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message"))
            read.messages.push_back(std::exchange(message, Message{}));
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS"))
            read.language = xml.attributes().value(QLatin1String("language")).toString();
        else if (name == QLatin1String("name"))
            context = readText(xml);
        else if (name == QLatin1String("message"))
            message = Message{context, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"),
                              {}, {}};
        else if (name == QLatin1String("source"))
            message.source = readText(xml);
        else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.numerus)
                message.forms << readText(xml);
        } else if (name == QLatin1String("numerusform"))
            message.forms << readText(xml);
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return read;
}

} // namespace zol::test
