// quorvia-layer-check <project root> <build dir> <link graph> <Qt headers>: ctest's layer_check.
//
// Every target shares the include root src/, so the compiler accepts any include: this check holds the
// layers, reading src/ as the compiler reads it. Each unit of compile_commands.json under src/ runs with
// its own compiler and flags and -E -dI: the line markers name each file opened and who opened it, the
// #include lines also an include that a guard skipped (then found along the unit's -I folders). So every
// spelling the compiler takes is judged (a macro, %:include, #import, a form feed or a lone CR before #)
// and what it skips (#if 0) is not; a source no unit reads is read alone, with its target's flags. Faults:
//   1. A file under src/ that is no C or C++ source, CMakeLists.txt, .cmake, .qrc or .in file; a source
//      in no layer or whose target is not in the link graph; a file the compiler cannot read.
//   2. An include of a file under src/ that the table does not allow, or that is no C or C++ source (a .in
//      or .cmake file, whose own includes count too); of any other file of the tree or the build (tools/,
//      tests/, bench/) but the generated settings header, which is core's.
//   3. An include of a target's file or of a library's header (by path: Qt<Module>/, qcoro6/, qt6keychain/,
//      vlc/; any other is the C or C++ library's) that the file's own target, or the target of a unit
//      reading it, does not see: a target sees itself, its links and what they share on (PUBLIC,
//      INTERFACE), so platform's PRIVATE libVLC and QtKeychain stay in platform's units.
//   4. Core, platform or widgets naming a class that a feature defines, or a namespace that it opens, at
//      file scope (or a feature's name); core, platform or a holder naming a Qt Widgets class. Read with
//      macros expanded where used and their bodies where defined (parameters aside): named is a name
//      unqualified or after a leading ::, a namespace also before ::, opened at file scope, used or
//      aliased (x.name, x->name and A::name are another's).
//   5. core, platform or a holder target quorvia_<feature> that links Qt Widgets.
// In ctest it takes about 20 s on a busy 16-core machine, four units at a time, 85% of it the compiler's.
//
// The layers (a file's folder says its layer) and what each may include:
//   core                      core
//   platform                  core, platform
//   widgets                   core, platform, widgets
//   <feature>/*               core, platform, its own holders
//   <feature>/<set>/*         (desktop/, mobile/, pages/) the above, widgets, its own pages/ and its own
//                             set's folder, other features' holders but the shell's; the shell's pages
//                             also other features' pages/ and their pages of its own set
//   <feature>/registration/*  what its pages may include but other features' pages, its own pages of
//                             every set, its own registration/
//   app                       anything; only app includes app, and only app and the feature's own
//                             registration/ include a registration/ file
// Features: shell accounts exams drills courses lectures. The link graph: "target: shared links | own
// links" a line (cmake/LayerLinks.cmake).
#include <QtConcurrent>
#include <QtCore>
#include <cstdio>
#include <set>

using namespace Qt::StringLiterals;

namespace {

const QStringList features{u"shell"_s, u"accounts"_s, u"exams"_s, u"drills"_s, u"courses"_s, u"lectures"_s};

struct Place { // zone: core, platform, widgets, holders, pages, registration, app, or "" for no layer
    QString zone, feature, set, target;
};

Place placeOf(const QString& rel)
{
    static const QRegularExpression shape(u"^([a-z]+)/(?:(desktop|mobile|pages|registration)/)?([^/]+)$"_s);
    const auto m = shape.match(rel);
    const QString top = m.captured(1), sub = m.captured(2), target = u"quorvia_"_s + top;
    if (!m.hasMatch() || (!sub.isEmpty() && !features.contains(top)))
        return {};
    if (top == u"app")
        return {top, {}, {}, m.captured(3) == u"main.cpp" ? u"quorvia-student"_s : target};
    if (!features.contains(top))
        return QStringList{u"core"_s, u"platform"_s, u"widgets"_s}.contains(top) ? Place{top, {}, {}, target}
                                                                                 : Place{};
    if (sub.isEmpty())
        return {u"holders"_s, top, {}, target};
    const bool registration = sub == u"registration";
    return {registration ? sub : u"pages"_s, top, registration ? QString() : sub, target + u"_pages"_s};
}

// Why the table forbids a file at `from` to include one at `to`, or "".
QString tableFault(const Place& from, const Place& to)
{
    static const QHash<QString, std::pair<QStringList, QString>> lower{
        {u"core"_s, {{u"core"_s}, u"core includes only core"_s}},
        {u"platform"_s, {{u"core"_s, u"platform"_s}, u"platform includes only core and platform"_s}},
        {u"widgets"_s, {{u"core"_s, u"platform"_s, u"widgets"_s}, u"widgets know no feature"_s}}};
    const bool own = from.feature == to.feature;
    if (from.zone == u"app")
        return {};
    if (to.zone == u"app")
        return u"the application stands above every layer"_s;
    if (to.zone == u"registration" && !(from.zone == u"registration" && own))
        return u"a feature's registration stands above its pages: only the application includes it"_s;
    if (lower.contains(from.zone))
        return lower[from.zone].first.contains(to.zone) ? QString() : lower[from.zone].second;
    if (from.zone == u"holders" && (to.zone == u"widgets" || to.zone == u"pages"))
        return to.zone == u"widgets" ? u"a holder knows no widget"_s : u"a holder knows no page"_s;
    if (from.zone == u"holders")
        return to.zone == u"holders" && !own ? u"a holder includes only its own feature's holders"_s
                                             : QString();
    if (to.zone == u"holders" && to.feature == u"shell" && from.feature != u"shell")
        return u"feature pages reach the shell's pane state through Routes"_s;
    if (to.zone != u"pages")
        return {};
    if (from.zone == u"registration" && !own)
        return u"a registration registers only its own feature's pages"_s;
    if (!own && from.feature != u"shell")
        return u"a feature's pages include no other feature's pages"_s;
    if (from.zone == u"pages" && to.set != u"pages" && to.set != from.set)
        return u"a %1 page includes no %2 page (parts of both sets live in pages/)"_s.arg(from.set, to.set);
    return {};
}

// The library of a header and the header's name, by its path; nothing for the C and C++ libraries.
std::pair<QString, QString> libraryOf(const QString& path)
{
    static const QList<std::pair<QRegularExpression, QString>> libraries{
        {QRegularExpression(u"/qt6/(Qt(\\w+)/.*)"_s), u"Qt6::"_s},
        {QRegularExpression(u"/qcoro6/(.*(?:[Nn]etwork|[Ss]ocket|[Ss]erver).*)"_s), u"QCoro::Network"_s},
        {QRegularExpression(u"/qcoro6/(.*)"_s), u"QCoro::Core"_s},
        {QRegularExpression(u"/(qt6keychain/.*)"_s), u"Qt6Keychain::Qt6Keychain"_s},
        {QRegularExpression(u"/(vlc/.*)"_s), u"PkgConfig::LIBVLC"_s}};
    for (const auto& [pattern, library] : libraries)
        if (const auto m = pattern.match(path); m.hasMatch())
            return {library + m.captured(2), m.captured(1)};
    return {};
}

// The names of a file's preprocessed code: those it names, those in a namespace's place, the classes it
// defines and the namespaces it opens at file scope.
struct Names {
    QSet<QString> named, namespaces, classes, opened;
    void unite(const Names& o)
    {
        named += o.named, namespaces += o.namespaces, classes += o.classes, opened += o.opened;
    }
};

Names namesIn(const QString& code)
{
    static const QRegularExpression token(
        uR"re((?:u8|[uUL])?R"([^(\s]*)\((?s:.*?)\)\1"|(?:u8|[uUL])?(["'])(?:\\.|(?!\2).)*\2|\.?\d(?:[eEpP][+-]|[\w.'])*|\w+|::|->|\S)re"_s);
    QStringList t; // identifiers and punctuators: literals and numbers name nothing
    for (auto it = token.globalMatch(code); it.hasNext();)
        if (const QString s = it.next().captured();
            !s.endsWith(u'"') && !s.endsWith(u'\'') && !s[0].isDigit() && s[0] != u'.')
            t.append(s);
    const auto isName = [](const QString& w) { return !w.isEmpty() && (w[0].isLetter() || w[0] == u'_'); };
    static const QStringList keys{u"class"_s, u"struct"_s, u"union"_s, u"enum"_s};
    Names names;
    for (qsizetype k = 0, depth = 0; k < t.size(); ++k) {
        const QString &w = t[k], prev = t.value(k - 1), next = t.value(k + 1);
        depth += w == u"{" ? 1 : w == u"}" && depth > 0 ? -1 : 0;
        if (!isName(w) || prev == u"." || prev == u"->" ||
            (prev == u"::" && (isName(t.value(k - 2)) || t.value(k - 2) == u">")))
            continue;
        names.named.insert(w);
        if (next == u"::" || (prev == u"namespace" && (depth == 0 || next == u";")) ||
            (prev == u"=" && t.value(k - 3) == u"namespace"))
            names.namespaces.insert(w);
        if (prev == u"namespace" && depth == 0 && (next == u"{" || next == u"::"))
            names.opened.insert(w);
        const qsizetype n =
            k + 1 + (w == u"enum" && (next == u"class" || next == u"struct")); // the class's name
        const QString after = t.value(n + 1) == u"final" ? t.value(n + 2) : t.value(n + 1);
        if (depth == 0 && keys.contains(w) && isName(t.value(n)) && (after == u"{" || after == u":"))
            names.classes.insert(t.value(n));
    }
    return names;
}

struct Unit { // a unit: its file, folder, target, compiler and flags without the file, and -I folders
    QString file, dir, target;
    QStringList args, dirs;
};

struct Reading { // what the compiler read of a file with a unit's flags
    QString file, target, error;
    QSet<QString> opened;                        // every file
    QList<std::pair<QString, QString>> includes; // each include of a file under src/, and the file included
    QHash<QString, QString> code;                // what it read of each file under src/
};

Reading read(const Unit& unit, const QString& file, const QString& src)
{
    Reading r{file, unit.target, {}, {}, {}, {}};
    QTemporaryFile text; // a file, not a pipe: a unit's text is megabytes
    QProcess cc;
    cc.setWorkingDirectory(unit.dir);
    if (text.open())
        cc.start(unit.args[0], unit.args.mid(1) + QStringList{u"-E"_s, u"-dI"_s, u"-dD"_s, u"-w"_s, u"-o"_s,
                                                              text.fileName(), u"-xc++"_s, file});
    cc.waitForFinished(-1);
    const QByteArray out = text.readAll();
    if (cc.exitStatus() != QProcess::NormalExit || cc.exitCode() != 0) { // what it read before counts too
        const QString error = QString::fromLocal8Bit(cc.readAllStandardError()).section(u"error: "_s, 1);
        r.error = u"the compiler cannot read it: "_s + error.section(u'\n', 0, 0);
    }
    QHash<QString, QString>&code = r.code, canonical;
    QString current, from, name; // the file of the lines; an include line of a file under src/ and its name
    const auto settle = [&](QString to) { // the include line before: its file opened as `to`, or skipped
        if (name.isEmpty())
            return;
        const QString bare = name.mid(1).chopped(1);
        const QStringList dirs =
            (name.startsWith(u'"') ? QStringList{QFileInfo(from).path()} : QStringList()) + unit.dirs;
        for (qsizetype d = 0; to.isEmpty() && d < dirs.size(); ++d) // skipped by a guard: found where it is
            to = QFileInfo(QDir(unit.dir), dirs[d] + u'/' + bare).canonicalFilePath();
        for (auto it = r.opened.cbegin(); to.isEmpty() && it != r.opened.cend();
             ++it) // or the compiler's own
            to = it->endsWith(u'/' + bare) ? *it : QString();
        r.includes.append({from, to});
        name.clear();
    };
    bool inSrc = false; // whether the current file is under src/
    for (qsizetype at = 0, end = 0; at < out.size(); at = end + 1) {
        end = out.indexOf('\n', at) < 0 ? out.size() : out.indexOf('\n', at);
        const QByteArrayView line(out.constData() + at, end - at);
        if (line.startsWith("# ") && line.size() > 2 && std::isdigit(static_cast<unsigned char>(line[2]))) {
            const QString marker = QString::fromUtf8(line); // # 12 "file" flags
            const QString path = marker.section(u'"', 1, -2), flags = marker.section(u'"', -1);
            if (!canonical.contains(path))
                canonical[path] = QFileInfo(QDir(unit.dir), path).canonicalFilePath();
            current = canonical[path].isEmpty() ? path : canonical[path];
            inSrc = current.startsWith(src);
            r.opened.insert(current);
            if (flags.contains(u" 1") || flags.contains(u" 2")) // a file opened, or the return from one
                settle(flags.contains(u" 1") ? current : QString());
        } else if (line.startsWith("#include") || line.startsWith("#import")) {
            settle({});
            if (inSrc)
                from = current, name = QString::fromUtf8(line).section(u' ', 1);
        } else if (settle({}), inSrc && line.startsWith("#define ")) { // its body names what it names, but
            static const QRegularExpression macro(
                u"^#define \\w+(?:\\(([^)]*)\\))? ?(.*)$"_s); // its parameters
            const auto m = macro.match(QString::fromUtf8(line));
            QString body = m.captured(2);
            for (const QString& parameter : m.captured(1).split(u',', Qt::SkipEmptyParts))
                body.replace(
                    QRegularExpression(u"\\b%1\\b"_s.arg(QRegularExpression::escape(parameter.trimmed()))),
                    {});
            code[current] += body + u'\n';
        } else if (inSrc && !line.startsWith("#undef ")) {
            code[current] += QString::fromUtf8(line) + u'\n';
        }
    }
    settle({});
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        qFatal("usage: quorvia-layer-check <project root> <build dir> <link graph> <Qt headers>");
    QElapsedTimer clock;
    clock.start();
    const QString root = QFileInfo(args[1]).canonicalFilePath() + u'/', src = root + u"src/"_s;
    const QString build = QFileInfo(args[2]).canonicalFilePath() + u'/',
                  settings = build + u"generated/build_settings.h"_s;
    const auto rel = [&](const QString& path) {
        return path.startsWith(src) ? path.mid(src.size()) : QDir(root).relativeFilePath(path);
    };
    const auto contents = [](const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("layer check: cannot read %s", qPrintable(path));
        return file.readAll();
    };
    std::set<QString> faults;
    const auto fault = [&](const QString& where, const QString& what) {
        faults.insert(where + u": "_s + what);
    };

    QHash<QString, QStringList> shared, own; // the link graph
    for (const QString& line : QString::fromUtf8(contents(args[3])).split(u'\n', Qt::SkipEmptyParts)) {
        shared[line.section(u": "_s, 0, 0)] =
            line.section(u": "_s, 1).section(u'|', 0, 0).split(u' ', Qt::SkipEmptyParts);
        own[line.section(u": "_s, 0, 0)] = line.section(u'|', 1).split(u' ', Qt::SkipEmptyParts);
    }
    // What a target reaches, and from where: through every link, or (what its units see) through its own
    // links and then only through what they share on.
    const auto reach = [&](const QString& target, bool linked) {
        QHash<QString, QString> via{{target, {}}};
        for (QStringList queue{target}; !queue.isEmpty();)
            for (const QString t = queue.takeFirst();
                 const QString& next :
                 shared.value(t) + (linked || t == target ? own.value(t) : QStringList()))
                if (!via.contains(next))
                    via.insert(next, t), queue.append(next);
        return via;
    };
    QHash<QString, QHash<QString, QString>> seen;
    const auto sees = [&](const QString& target, const QString& what) {
        if (!seen.contains(target))
            seen.insert(target, reach(target, false));
        return seen[target].contains(what);
    };

    QList<Unit> units;
    static const QRegularExpression targetDir(u"CMakeFiles/([^/]+)\\.dir/"_s);
    for (const QJsonValue entry :
         QJsonDocument::fromJson(contents(build + u"compile_commands.json"_s)).array()) {
        const QString dir = entry[u"directory"_s].toString(), file = entry[u"file"_s].toString();
        Unit unit{.file = QFileInfo(QDir(dir), file).canonicalFilePath(),
                  .dir = dir,
                  .target = {},
                  .args = QProcess::splitCommand(entry[u"command"_s].toString()),
                  .dirs = {}};
        if (const qsizetype o = unit.args.indexOf(u"-o"_s); o > 0)
            unit.target = targetDir.match(unit.args.takeAt(o + 1)).captured(1), unit.args.removeAt(o);
        unit.args.removeAll(u"-c"_s), unit.args.removeAll(file);
        for (qsizetype i = 1; i < unit.args.size(); ++i)
            if (unit.args[i - 1] == u"-isystem" ||
                (unit.args[i].startsWith(u"-I") && unit.args[i].size() > 2))
                unit.dirs.append(unit.args[i].startsWith(u"-I") ? unit.args[i].mid(2) : unit.args[i]);
        units.append(unit);
    }

    // The files under src/; what the units there read; what no unit read, alone.
    static const QRegularExpression source(
        u"\\.(h|hh|hpp|hxx|h\\+\\+|inl|ipp|tpp|tcc|c|cc|cpp|cxx|c\\+\\+|cppm|ixx)$"_s);
    static const QRegularExpression skipped(u"(^|/)CMakeLists\\.txt$|\\.(cmake|qrc|in)$"_s);
    QStringList files;
    for (QDirIterator it(src, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = rel(it.next()), target = placeOf(path).target;
        if (path.contains(skipped))
            continue;
        if (!path.contains(source))
            fault(
                path,
                u"neither a C or C++ source nor a file the check skips (CMakeLists.txt, .cmake, .qrc, .in)"_s);
        else if (target.isEmpty())
            fault(path, u"in no layer (a new folder needs its row in the layer table)"_s);
        else if (!shared.contains(target))
            fault(path, u"its target %1 is not in the link graph"_s.arg(target));
        else
            files.append(path);
    }
    QThreadPool::globalInstance()->setMaxThreadCount(4);
    QList<std::pair<const Unit*, QString>> jobs;
    const auto readJobs = [&] {
        return QtConcurrent::blockingMapped(jobs, [&](const std::pair<const Unit*, QString>& job) {
            return read(*job.first, job.second, src);
        });
    };
    for (const Unit& unit : units)
        if (unit.file.startsWith(src) && files.contains(rel(unit.file)))
            jobs.append({&unit, unit.file});
    QList<Reading> readings = readJobs();
    QSet<QString> opened;
    for (const Reading& reading : std::as_const(readings))
        opened.unite(reading.opened);
    jobs.clear();
    for (const QString& path : std::as_const(files)) {
        const auto donor = std::find_if(units.cbegin(), units.cend(),
                                        [&](const Unit& u) { return u.target == placeOf(path).target; });
        if (!opened.contains(src + path))
            donor == units.cend() ? fault(path, u"no unit of its target to read it with"_s)
                                  : jobs.append({&*donor, src + path});
    }
    readings += readJobs();

    // The includes, gathering on the way what each file under src/ reads as (most read as one everywhere).
    QSet<std::pair<QString, QString>> texts;
    for (const Reading& r : std::as_const(readings)) {
        if (!r.error.isEmpty())
            fault(rel(r.file), r.error);
        for (auto it = r.code.cbegin(); it != r.code.cend(); ++it)
            texts.insert({it.key(), *it});
        for (const auto& [from, to] : r.includes) {
            const Place place = placeOf(rel(from)), target = placeOf(rel(to));
            auto [needed, what] = to.startsWith(src) ? std::pair{target.target, rel(to)} : libraryOf(to);
            QString why = !to.startsWith(src)    ? QString()
                          : !to.contains(source) ? u"no C or C++ source"_s
                                                 : tableFault(place, target);
            if (to == settings)
                needed = u"quorvia_core"_s, what = u"the generated settings header"_s;
            else if (!to.startsWith(src) && (to.startsWith(root) || to.startsWith(build)))
                what = rel(to),
                why =
                    u"outside src/ (of the files outside it, only the generated settings header is included)"_s;
            for (const QString& reader : {place.target, r.target}) // a unit's target that sees the file's
                if (why.isEmpty() && !needed.isEmpty() && !sees(reader, needed) &&
                    (reader == place.target || sees(reader, place.target)))
                    why = reader + u" does not reach "_s + needed +
                          (reader == place.target ? u""_s : u" (a unit of it reads this file)"_s);
            if (!why.isEmpty() && !place.zone.isEmpty())
                fault(rel(from), u"includes %1: %2"_s.arg(what, why));
        }
    }

    // The names: what the features declare at file scope, then what the layers below them name.
    QHash<QString, Names> names;
    const QList<std::pair<QString, QString>> textList(texts.cbegin(), texts.cend());
    const QList<Names> found = QtConcurrent::blockingMapped(
        textList, [](const std::pair<QString, QString>& text) { return namesIn(text.second); });
    for (qsizetype i = 0; i < textList.size(); ++i)
        names[textList[i].first].unite(found[i]);
    QHash<QString, QString> featureClasses, featureNamespaces; // and the feature of each
    for (const QString& feature : features)
        featureNamespaces[feature] = feature;
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        const QString feature = placeOf(rel(it.key())).feature;
        if (feature.isEmpty())
            continue;
        for (const QString& name : it->classes)
            featureClasses.insert(name, feature);
        for (const QString& name : it->opened) // std and Qt's own are reopened to specialise their templates
            if (name != u"std" && !name.startsWith(u'Q'))
                featureNamespaces.insert(name, feature);
    }
    const QString below = u"core, platform and widgets name no feature's class or namespace"_s;
    const QString belowWidgets = u"core, platform and a feature's holders stand below the widgets"_s;
    const QStringList widgetClasses = QDir(args[4] + u"/QtWidgets"_s).entryList({u"Q[A-Z]*"_s}, QDir::Files);
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        for (const QString zone = placeOf(rel(it.key())).zone; const QString& name : it->named) {
            const QString feature = featureClasses.value(
                name, it->namespaces.contains(name) ? featureNamespaces.value(name) : QString());
            const QString kind = featureClasses.contains(name) ? u"class"_s : u"namespace"_s;
            if ((zone == u"core" || zone == u"platform" || zone == u"widgets") && !feature.isEmpty())
                fault(rel(it.key()),
                      u"names the %1 %2 of the feature %3: %4"_s.arg(kind, name, feature, below));
            if ((zone == u"core" || zone == u"platform" || zone == u"holders") &&
                widgetClasses.contains(name))
                fault(rel(it.key()), u"names %1, a class of Qt Widgets: %2"_s.arg(name, belowWidgets));
        }

    // The links: neither core, nor platform, nor a holder target links the widgets.
    static const QRegularExpression widgets(u"^Qt6?::Widgets$|(^|/|^-l)(lib)?Qt6Widgets(\\.[^/]*)?$"_s);
    for (const QString& layer : QStringList{u"core"_s, u"platform"_s} + features) {
        const QHash<QString, QString> via = reach(u"quorvia_"_s + layer, true);
        QStringList linked = via.keys().filter(widgets);
        std::sort(linked.begin(), linked.end());
        QString path = linked.value(0);
        for (QString step = via.value(path); !step.isEmpty(); step = via.value(step))
            path = step + u" -> "_s + path;
        if (!linked.isEmpty())
            fault(path.section(u' ', 0, 0), u"links %1 (%2): %3"_s.arg(linked[0], path, belowWidgets));
    }

    for (const QString& line : faults)
        std::printf("%s\n", qPrintable(line));
    std::printf("layer check: %zu fault(s) in %lld files, %lld compiler runs, %.1f s\n", faults.size(),
                static_cast<long long>(files.size()), static_cast<long long>(readings.size()),
                double(clock.elapsed()) / 1000);
    return faults.empty() ? 0 : 1;
}
