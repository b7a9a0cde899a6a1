#pragma once

#include "html_view_style.h"

#include <QSet>
#include <QTextDocument>

#include <functional>
#include <optional>

// The document of an HtmlView: built from HTML and style rules, its pictures come only from http/https
// addresses through the ImageLoader (every other address, data: and file: included, gives no picture),
// and it can cut itself to N lines with an ellipsis at the end of the last one.
class HtmlViewDocument : public QTextDocument {
    Q_OBJECT
public:
    explicit HtmlViewDocument(QObject* parent = nullptr);

    void build(const QString& html, const HtmlStyleRules& rules, const QFont& font);
    // Lays out for width and, when the text takes more than maxLines lines, cuts it to maxLines lines with
    // "…" (when ellipsis) at the end. Returns whether text was cut.
    bool clamp(qreal width, std::optional<int> maxLines, bool ellipsis);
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
    void applyTextSize(int pixels);
    void trimOuterBlockMargins();

    QSet<QUrl> m_asked;
};
