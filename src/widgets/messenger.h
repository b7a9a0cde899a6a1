/*
 * Declares the Messages implementation, which maps a tone to a theme background, emits shown and
 * shows the snack bar over a navigator.
 */
#pragma once

#include "theme.h"

#include "core/messages.h"

#include <QColor>
#include <QObject>
#include <QPointer>

class Navigator;

// Shows the message snack bar over the navigation stack; the window's implementation of Messages.
class Messenger : public QObject, public Messages {
    Q_OBJECT
public:
    static QColor standardBackground() { return theme::messageBackground(); }
    static QColor darkBackground() { return theme::darkMessageBackground(); }
    static QColor background(Tone tone)
    {
        return tone == Tone::Dark ? darkBackground() : standardBackground();
    }

    explicit Messenger(Navigator* navigator = nullptr, QObject* parent = nullptr);

    void show(const QString& text, Tone tone = Tone::Standard) override;

signals:
    void shown(const QString& text, const QColor& background);

private:
    // A guarded pointer, so if the navigator is deleted first, show() only emits the signal.
    QPointer<Navigator> m_navigator;
};
