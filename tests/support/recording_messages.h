#pragma once

#include "core/messages.h"

#include <QObject>
#include <QStringList>

// The messages of holder tests: every message is recorded and announced by shown(), and handed on to
// the messages given to forwardTo (the window's messenger, in page tests).
class RecordingMessages : public QObject, public Messages {
    Q_OBJECT
public:
    void show(const QString& text, Tone tone = Tone::Standard) override
    {
        m_texts << text;
        emit shown(text, tone);
        if (m_next)
            m_next->show(text, tone);
    }
    const QStringList& texts() const { return m_texts; }
    void clear() { m_texts.clear(); }
    void forwardTo(Messages* next) { m_next = next; }

signals:
    void shown(const QString& text, Messages::Tone tone);

private:
    QStringList m_texts;
    Messages* m_next = nullptr;
};

Q_DECLARE_METATYPE(Messages::Tone)
