#pragma once

#include "html_view_style.h"

#include <QPointer>
#include <QSet>
#include <QTextDocument>

#include <functional>
#include <optional>

// The document of an HtmlView: built from HTML and style rules, its pictures come only from http/https
// addresses through the ImageLoader (every other address, data: and file: included, gives no picture).
// A body past HtmlViewBounds is shown as its plain text. A clamped view shows a second document that
// holds the first N lines of the built one, with an ellipsis at the end of the last.
class HtmlViewDocument : public QTextDocument {
    Q_OBJECT
public:
    explicit HtmlViewDocument(QObject* parent = nullptr);

    // Reads the body; the costly step, done once per body, rules and font.
    void build(const QString& html, const HtmlStyleRules& rules, const QFont& font);
    // Whether the body was past the bounds and is shown as its plain text.
    bool isPlainText() const { return m_plainText; }
    // Becomes a copy of the first length characters of source (all of it when it is shorter), with its
    // fonts and outer margins; its pictures come from source.
    void copyStart(HtmlViewDocument& source, int length);
    // Becomes the first maxLines lines of source laid out for width, with "…" at the end (when ellipsis)
    // if text was cut; its pictures come from source. Copies and lays out only about as much of source
    // as those lines hold. Returns whether text was cut.
    bool takeLines(HtmlViewDocument& source, qreal width, int maxLines, bool ellipsis);
    int lineCount() const;
    // Height of the laid-out document.
    int contentHeight() const;

    // The line limit and ellipsis the rules ask for ("#", "body" and "html"; the smallest limit wins).
    static std::pair<std::optional<int>, bool> lineLimit(const HtmlStyleRules& rules);
    static QString styleSheet(const HtmlStyleRules& rules);

signals:
    // A picture this document asked for has arrived (it is now a resource): lay out again.
    void imageArrived();

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    // Where the text must end to keep maxLines lines, or nothing when it takes no more.
    std::optional<int> cutPosition(int maxLines) const;
    void endWithEllipsis(int maxLines);
    static QStringList wholeTextRules(const HtmlViewStyle& style);
    void applyWholeText(const HtmlViewStyle& style);
    void trimOuterBlockMargins();

    QSet<QUrl> m_asked;
    QPointer<HtmlViewDocument> m_pictures; // the built document a copy of lines takes its pictures from
    bool m_plainText = false;
};
