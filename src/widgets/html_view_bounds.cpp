#include "html_view_bounds.h"

#include <QList>

#include <optional>

namespace {

constexpr QStringView ellipsisText = u"\u2026";

// One markup item at a '<': a tag, or a comment or declaration (which has no name).
struct Markup {
    QString name; // lower case; empty for a comment, a declaration or a processing instruction
    bool closing = false;
    bool selfClosing = false;
    qsizetype end = 0; // just past the item
};

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u':' || c == u'_';
}

qsizetype pastOrEnd(QStringView html, QStringView what, qsizetype from)
{
    const qsizetype at = html.indexOf(what, from);
    return at < 0 ? html.size() : at + what.size();
}

// The markup that starts at html[pos] == '<', or nothing when that '<' is text ("a < b").
std::optional<Markup> readMarkup(QStringView html, qsizetype pos)
{
    const QStringView rest = html.mid(pos);
    if (rest.startsWith(u"<!--"))
        return Markup{{}, false, false, pastOrEnd(html, u"-->", pos + 4)};
    if (rest.startsWith(u"<!") || rest.startsWith(u"<?"))
        return Markup{{}, false, false, pastOrEnd(html, u">", pos + 2)};
    Markup markup;
    qsizetype at = pos + 1;
    if (at < html.size() && html.at(at) == u'/') {
        markup.closing = true;
        ++at;
    }
    if (at >= html.size() || !html.at(at).isLetter())
        return std::nullopt;
    const qsizetype nameStart = at;
    while (at < html.size() && isNameChar(html.at(at)))
        ++at;
    markup.name = html.mid(nameStart, at - nameStart).toString().toLower();
    // The tag ends at the first '>' outside a quoted attribute value.
    QChar quote;
    for (; at < html.size(); ++at) {
        const QChar c = html.at(at);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            markup.selfClosing = html.at(at - 1) == u'/';
            break;
        }
    }
    markup.end = qMin(at + 1, html.size());
    return markup;
}

bool isOneOf(const QString& name, std::initializer_list<QStringView> names)
{
    for (QStringView candidate : names)
        if (name == candidate)
            return true;
    return false;
}

bool isVoid(const QString& name)
{
    return isOneOf(name, {u"area", u"base", u"br", u"col", u"embed", u"hr", u"img", u"input", u"link",
                          u"meta", u"param", u"source", u"track", u"wbr"});
}

// Elements whose text is not markup: what follows runs to their end tag.
bool isRawText(const QString& name)
{
    return isOneOf(name, {u"script", u"style", u"title", u"textarea"});
}

qsizetype pastRawText(QStringView html, const QString& name, qsizetype from)
{
    const QString endTag = QStringLiteral("</") + name;
    const qsizetype at = html.indexOf(endTag, from, Qt::CaseInsensitive);
    return at < 0 ? html.size() : pastOrEnd(html, u">", at);
}

// Elements that run in a line of text: their tags part no words in the plain text.
bool isInline(const QString& name)
{
    return isOneOf(name, {u"a",      u"abbr",   u"b",    u"big", u"cite", u"code", u"em",    u"font",
                          u"i",      u"kbd",    u"mark", u"q",   u"s",    u"samp", u"small", u"span",
                          u"strike", u"strong", u"sub",  u"sup", u"tt",   u"u",    u"var"});
}

// An element whose end tag may be left out ends where the next one of its kind starts, within the
// list, table or row that holds it.
struct ImpliedEnd {
    QStringView name;
    std::initializer_list<QStringView> ends;
    std::initializer_list<QStringView> within;
};

const ImpliedEnd* impliedEnd(const QString& name)
{
    static const ImpliedEnd all[] = {
        {u"li", {u"li"}, {u"ul", u"ol"}},
        {u"dt", {u"dt", u"dd"}, {u"dl"}},
        {u"dd", {u"dt", u"dd"}, {u"dl"}},
        {u"tr", {u"tr"}, {u"table", u"thead", u"tbody", u"tfoot"}},
        {u"td", {u"td", u"th"}, {u"tr", u"table"}},
        {u"th", {u"td", u"th"}, {u"tr", u"table"}},
        {u"thead", {u"thead", u"tbody", u"tfoot"}, {u"table"}},
        {u"tbody", {u"thead", u"tbody", u"tfoot"}, {u"table"}},
        {u"tfoot", {u"thead", u"tbody", u"tfoot"}, {u"table"}},
        {u"option", {u"option"}, {u"select"}},
        {u"p", {u"p"}, {u"div", u"td", u"th", u"li", u"blockquote", u"table", u"body"}},
    };
    for (const ImpliedEnd& entry : all)
        if (name == entry.name)
            return &entry;
    return nullptr;
}

// The elements open at a point of the text, with how many of them are tables.
class OpenElements {
public:
    int depth() const { return int(m_names.size()); }
    int tables() const { return m_tables; }

    void open(const QString& name)
    {
        if (const ImpliedEnd* implied = impliedEnd(name))
            closeImplied(*implied);
        m_names.append(name);
        m_tables += name == u"table";
    }

    // Closes the innermost open element of that name and those inside it; a stray end tag closes nothing.
    void close(const QString& name)
    {
        for (qsizetype i = m_names.size() - 1; i >= 0; --i) {
            if (m_names.at(i) == name) {
                truncate(i);
                return;
            }
        }
    }

private:
    void closeImplied(const ImpliedEnd& implied)
    {
        for (qsizetype i = m_names.size() - 1; i >= 0; --i) {
            const QString& open = m_names.at(i);
            if (isOneOf(open, implied.within))
                return;
            if (isOneOf(open, implied.ends)) {
                truncate(i);
                return;
            }
        }
    }

    void truncate(qsizetype from)
    {
        for (qsizetype i = from; i < m_names.size(); ++i)
            m_tables -= m_names.at(i) == u"table";
        m_names.resize(from);
    }

    QList<QString> m_names;
    int m_tables = 0;
};

// The character a reference at html[pos] == '&' stands for, and where the reference ends.
std::optional<std::pair<QString, qsizetype>> readReference(QStringView html, qsizetype pos)
{
    const qsizetype semicolon = html.indexOf(u';', pos + 1);
    if (semicolon < 0 || semicolon - pos > 10)
        return std::nullopt;
    const QStringView body = html.mid(pos + 1, semicolon - pos - 1);
    const qsizetype end = semicolon + 1;
    static const std::pair<QStringView, QStringView> named[] = {
        {u"amp", u"&"},  {u"lt", u"<"},   {u"gt", u">"},          {u"quot", u"\""},
        {u"apos", u"'"}, {u"nbsp", u" "}, {u"hellip", u"\u2026"}, {u"minus", u"\u2212"}};
    for (const auto& [name, text] : named)
        if (body == name)
            return std::pair{text.toString(), end};
    if (!body.startsWith(u'#'))
        return std::nullopt;
    bool ok = false;
    const uint code = body.startsWith(u"#x", Qt::CaseInsensitive) ? body.mid(2).toUInt(&ok, 16)
                                                                  : body.mid(1).toUInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    const bool valid = code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    const char32_t character = valid ? char32_t(code) : char32_t(0xFFFD);
    return std::pair{QString::fromUcs4(&character, 1), end};
}

// Collects text with every run of blanks as one blank, none at either end, up to a length.
class CollapsedText {
public:
    explicit CollapsedText(qsizetype limit)
        : m_limit(limit)
    {}

    // Past the limit: the text goes on beyond what is kept.
    bool full() const { return m_text.size() > m_limit; }
    void blank() { m_blank = true; }
    void add(QStringView text)
    {
        for (QChar c : text) {
            if (c.isSpace()) {
                m_blank = true;
                continue;
            }
            if (m_blank && !m_text.isEmpty())
                m_text += u' ';
            m_blank = false;
            m_text += c;
        }
    }
    QString take()
    {
        if (m_text.size() > m_limit) {
            m_text.truncate(m_limit);
            m_text = m_text.trimmed();
            m_text += ellipsisText;
        }
        return std::move(m_text);
    }

private:
    qsizetype m_limit;
    QString m_text;
    bool m_blank = false;
};

} // namespace

bool HtmlViewBounds::fits(QStringView html)
{
    if (html.size() > maxCharacters)
        return false;
    OpenElements open;
    int elements = 0;
    for (qsizetype pos = html.indexOf(u'<'); pos >= 0 && pos < html.size(); pos = html.indexOf(u'<', pos)) {
        const std::optional<Markup> markup = readMarkup(html, pos);
        if (!markup) {
            ++pos;
            continue;
        }
        pos = markup->end;
        if (markup->name.isEmpty())
            continue;
        if (markup->closing) {
            open.close(markup->name);
            continue;
        }
        if (++elements > maxElements)
            return false;
        if (isRawText(markup->name)) {
            pos = pastRawText(html, markup->name, pos);
            continue;
        }
        if (markup->selfClosing || isVoid(markup->name))
            continue;
        open.open(markup->name);
        if (open.depth() > maxDepth || open.tables() > maxTableDepth)
            return false;
    }
    return true;
}

QString HtmlViewBounds::plainText(QStringView html)
{
    CollapsedText text(maxPlainCharacters);
    qsizetype pos = 0;
    while (pos < html.size() && !text.full()) {
        const QChar c = html.at(pos);
        if (c == u'<') {
            if (const std::optional<Markup> markup = readMarkup(html, pos)) {
                pos = markup->end;
                if (!markup->closing && isRawText(markup->name))
                    pos = pastRawText(html, markup->name, pos);
                if (!markup->name.isEmpty() && !isInline(markup->name))
                    text.blank();
                continue;
            }
        } else if (c == u'&') {
            if (const auto reference = readReference(html, pos)) {
                text.add(reference->first);
                pos = reference->second;
                continue;
            }
        }
        text.add(html.mid(pos, 1));
        ++pos;
    }
    return text.take();
}
