# cmake -DSOURCE_DIR=<src> -DLINKS=<file> -DQT_HEADERS=<dir> -P CheckLayers.cmake
#
# Every target shares one include root, so the compiler accepts any include, and static libraries let the
# linker accept it too: this check is what holds the layers. It reads every file under SOURCE_DIR and
# prints one line per fault, and fails if there is one. Its faults:
#   1. A file that is neither a C or C++ source (.h .hh .hpp .hxx .h++ .inl .ipp .tpp .tcc .c .cc .cpp .cxx
#      .c++ .cppm .ixx), which it reads, nor CMakeLists.txt, *.cmake, *.qrc or *.in, which it skips.
#   2. A source in no layer of the table below (a file in a subfolder of a layer's folder is in none), or
#      whose target is not in LINKS.
#   3. An include line it cannot read. It reads #include "name" and #include <name> on one line, with
#      blanks after the # and a comment after the name allowed; a macro, a line continued with a
#      backslash, a name in neither quotes nor angle brackets and #include_next are faults. Includes in
#      comments are not read; includes under #if are.
#   4. A project include the table does not allow. An include is a project include when it names a file
#      under SOURCE_DIR, however it is written: "name" beside the including file or from the root, <name>
#      from the root. A "name" that is neither is a generated header of core (the build settings).
#   5. An include whose target the including file's target does not reach through LINKS: the target of
#      a project file (its folder's), or the library of a header, quoted or not (QCoro*, qt6keychain/,
#      vlc/, Qt<Module>/ and a Qt class header found under QT_HEADERS; any other header is the C++
#      library's and needs no link).
#   6. A file of core, platform or widgets that names a feature's namespace in its code (comments and
#      string literals do not count): declares it at file scope (namespace exams {, namespace
#      exams::pages {), starts a qualified name with it (exams::Something, ::exams::Something), uses it
#      (using namespace exams;) or aliases it (namespace e = exams;). A feature's namespaces are its name
#      and every namespace its files declare at file scope (exams: exam, score, catalogue, ...), except
#      std and the Q... ones, which a feature may reopen to specialise a template. A namespace declared
#      inside another (theme::exam) is the other's.
#   7. quorvia_core, quorvia_platform or a holder target quorvia_<feature> that reaches Qt6::Widgets,
#      Qt::Widgets or a Qt6Widgets library file through LINKS, whatever its files include.
#
# The layers (a file's folder says its layer) and the project files each may include:
#   core                       core
#   platform                   core, platform
#   widgets                    core, platform, widgets
#   <feature>/*                core, platform, its own holders
#   <feature>/<set>/*          (set: desktop, mobile or pages) the above, widgets, its own pages/ and its
#                              own set's folder, other features' holders except the shell's; the shell's
#                              pages also other features' pages in pages/ or in their own set's folder
#   <feature>/registration/*   what its feature's pages may include except other features' pages, its
#                              own feature's pages of every set, its own registration/
#   app                        anything
# Features: shell accounts exams drills courses lectures. No file but app's and the feature's own
# registration/ includes a registration/ file; no file but app's includes app.
#
# LINKS holds one line per target, "target: link link ...", with its direct links (its own and its
# interface links); a target reaches itself and what its links reach.

cmake_minimum_required(VERSION 3.25)
foreach(var SOURCE_DIR LINKS QT_HEADERS)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "CheckLayers.cmake needs -D${var}=...")
    endif()
endforeach()
file(REAL_PATH "${SOURCE_DIR}" SOURCE_DIR)

set(faults 0)
# Reports one fault; a macro, so that it counts in the caller's scope.
macro(report text)
    message("${text}")
    math(EXPR faults "${faults} + 1")
endmacro()

# --- the link graph ---------------------------------------------------------------------------------
file(STRINGS "${LINKS}" link_lines)
set(known_targets "")
foreach(line IN LISTS link_lines)
    if(line MATCHES "^([^:]+(::[^:]+)?): *(.*)$")
        set(target "${CMAKE_MATCH_1}")
        string(REGEX REPLACE " +" ";" libs "${CMAKE_MATCH_3}")
        list(APPEND known_targets "${target}")
        set("direct_${target}" "${libs}")
    endif()
endforeach()

# Everything a target reaches through its links, itself included, in the order first reached; each
# target reached on the way is left its predecessor in via_<target> in the caller.
function(reachable target out)
    set(seen "${target}")
    set(queue "${target}")
    while(queue)
        list(POP_FRONT queue current)
        foreach(lib IN LISTS direct_${current})
            if(NOT lib IN_LIST seen)
                list(APPEND seen "${lib}")
                list(APPEND queue "${lib}")
                set("via_${lib}" "${current}" PARENT_SCOPE)
            endif()
        endforeach()
    endwhile()
    set(${out} "${seen}" PARENT_SCOPE)
endfunction()

# Whether a link stands for the Widgets module: its target, the versionless one, or its library file.
function(is_widgets link out)
    set(${out} FALSE PARENT_SCOPE)
    if(link MATCHES "^Qt6?::Widgets$" OR link MATCHES "(^|/|^-l)(lib)?Qt6Widgets(\\.[^/]*)?$")
        set(${out} TRUE PARENT_SCOPE)
    endif()
endfunction()

# --- what a file is and where it stands -------------------------------------------------------------
set(features shell accounts exams drills courses lectures)
set(source_suffix "\\.(h|hh|hpp|hxx|h\\+\\+|inl|ipp|tpp|tcc|c|cc|cpp|cxx|c\\+\\+|cppm|ixx)$")
set(non_source "(^|/)CMakeLists\\.txt$|\\.(cmake|qrc|in)$")

# Sets in the caller: zone (core, platform, widgets, app, holders, pages, registration), feature, set
# (desktop, mobile, pages) and target, for a path relative to SOURCE_DIR.
function(classify rel)
    set(zone "")
    set(feature "")
    set(set "")
    set(target "")
    if(rel MATCHES "^(core|platform|widgets)/[^/]+$")
        set(zone "${CMAKE_MATCH_1}")
        set(target "quorvia_${zone}")
    elseif(rel MATCHES "^app/main\\.cpp$")
        set(zone app)
        set(target quorvia-student)
    elseif(rel MATCHES "^app/[^/]+$")
        set(zone app)
        set(target quorvia_app)
    elseif(rel MATCHES "^([a-z]+)/registration/[^/]+$")
        set(feature "${CMAKE_MATCH_1}")
        set(zone registration)
        set(target "quorvia_${feature}_pages")
    elseif(rel MATCHES "^([a-z]+)/(desktop|mobile|pages)/([^/]+)$")
        set(feature "${CMAKE_MATCH_1}")
        set(set "${CMAKE_MATCH_2}")
        set(zone pages)
        set(target "quorvia_${feature}_pages")
    elseif(rel MATCHES "^([a-z]+)/[^/]+$")
        set(feature "${CMAKE_MATCH_1}")
        set(zone holders)
        set(target "quorvia_${feature}")
    endif()
    if(feature AND NOT feature IN_LIST features)
        set(zone "")
    endif()
    foreach(var zone feature set target)
        set(${var} "${${var}}" PARENT_SCOPE)
    endforeach()
endfunction()

# --- reading a source -------------------------------------------------------------------------------
# Marks that never occur in a source: a line continued with a backslash, the two ends of a comment or
# literal while they are told apart, and the characters a CMake list would split or group on.
string(ASCII 1 splice_mark)
string(ASCII 2 token_open)
string(ASCII 3 token_close)
string(ASCII 4 semicolon_mark)
string(ASCII 5 open_bracket_mark)
string(ASCII 6 close_bracket_mark)
# A string literal, a character literal, a line comment or a block comment; leftmost first, so a "//"
# inside a literal stays in the literal and a quote inside a comment stays in the comment.
set(literal_or_comment "\"[^\"\\\\\n]*(\\\\.[^\"\\\\\n]*)*\"|'[^'\\\\\n]*(\\\\.[^'\\\\\n]*)*'")
string(APPEND literal_or_comment "|//[^\n]*|/\\*[^*]*\\*+([^/*][^*]*\\*+)*/")

# Replaces every raw string literal in the variable `var` with an empty literal: its body may hold
# quotes, "//" and anything else, and its end is found by its delimiter, which no regex can refer to.
function(blank_raw_strings var)
    set(text "${${var}}")
    set(done "")
    while(text MATCHES "(^|[^A-Za-z0-9_])(u8|[uUL])?R\"([^ ()\\\\\t\n\"]*)\\(")
        set(opening "${CMAKE_MATCH_0}")
        set(closing ")${CMAKE_MATCH_3}\"")
        string(FIND "${text}" "${opening}" at)
        string(LENGTH "${opening}" length)
        math(EXPR body "${at} + ${length}")
        string(SUBSTRING "${text}" 0 ${body} head)
        string(SUBSTRING "${text}" ${body} -1 text)
        string(FIND "${text}" "${closing}" end)
        if(end EQUAL -1)
            string(APPEND done "${head}")
            continue()
        endif()
        string(REGEX REPLACE "(u8|[uUL])?R\"[^\"]*$" "\"\"" head "${head}")
        string(APPEND done "${head}")
        string(LENGTH "${closing}" length)
        math(EXPR after "${end} + ${length}")
        string(SUBSTRING "${text}" ${after} -1 text)
    endwhile()
    set(${var} "${done}${text}" PARENT_SCOPE)
endfunction()

# Reads a source into `code` (comments replaced by a blank, literals kept, a line continued with a
# backslash joined to the next at a splice mark) and `bare` (code with every literal replaced by "").
function(read_source path code_var bare_var)
    file(READ "${path}" text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\\\n" "${splice_mark}" text "${text}")
    blank_raw_strings(text)
    string(REGEX REPLACE "${literal_or_comment}" "${token_open}\\0${token_close}" text "${text}")
    string(REGEX REPLACE "${token_open}/[/*][^${token_close}]*${token_close}" " " text "${text}")
    string(REGEX REPLACE "${token_open}[^${token_close}]*${token_close}" "\"\"" bare "${text}")
    string(REPLACE "${token_open}" "" text "${text}")
    string(REPLACE "${token_close}" "" text "${text}")
    set(${code_var} "${text}" PARENT_SCOPE)
    set(${bare_var} "${bare}" PARENT_SCOPE)
endfunction()

# The preprocessor lines of `code`, one list item each, with the characters a list would split or group
# on replaced by marks.
function(directive_lines code out)
    string(REPLACE ";" "${semicolon_mark}" code "${code}")
    string(REPLACE "[" "${open_bracket_mark}" code "${code}")
    string(REPLACE "]" "${close_bracket_mark}" code "${code}")
    string(REGEX MATCHALL "\n[ \t]*#[^\n]*" lines "\n${code}")
    list(TRANSFORM lines REPLACE "^\n" "")
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# A directive line as it is shown in a fault: a joined line shows its backslash, blanks are single.
function(shown_directive line out)
    string(REPLACE "${splice_mark}" "\\" line "${line}")
    string(REPLACE "${semicolon_mark}" ";" line "${line}")
    string(REPLACE "${open_bracket_mark}" "[" line "${line}")
    string(REPLACE "${close_bracket_mark}" "]" line "${line}")
    string(REGEX REPLACE "[ \t]+" " " line "${line}")
    string(STRIP "${line}" line)
    set(${out} "${line}" PARENT_SCOPE)
endfunction()

set(identifier "[A-Za-z_][A-Za-z0-9_]*")
set(blank "[ \t\n${splice_mark}]")
# The head of a namespace's declaration, up to its brace: namespace exams::pages {
set(namespace_part "(inline${blank}+)?${identifier}")
set(namespace_head "namespace${blank}+${namespace_part}(${blank}*::${blank}*${namespace_part})*${blank}*\\{")

# The first names of the namespaces that `bare` declares at file scope (outside every brace).
function(file_scope_namespaces bare out)
    string(REGEX MATCHALL "${namespace_head}|[{}]" tokens "${bare}")
    set(depth 0)
    set(names "")
    foreach(token IN LISTS tokens)
        if(token STREQUAL "}")
            if(depth GREATER 0)
                math(EXPR depth "${depth} - 1")
            endif()
            continue()
        endif()
        if(depth EQUAL 0 AND token MATCHES "^namespace${blank}+(inline${blank}+)?(${identifier})")
            list(APPEND names "${CMAKE_MATCH_2}")
        endif()
        math(EXPR depth "${depth} + 1")
    endforeach()
    list(REMOVE_DUPLICATES names)
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

# The namespaces that `bare` names anywhere but in a namespace's own declaration: the first part of a
# qualified name (exams::X, ::exams::X), the namespace of a using-directive and what an alias stands for.
function(named_namespaces bare out)
    string(REGEX REPLACE "${namespace_head}" "{" bare "${bare}")
    # A newline in front gives the first name a character before it: in MATCHALL, ^ matches wherever
    # the previous match ended.
    string(REGEX MATCHALL "[^A-Za-z0-9_:](::${blank}*)?${identifier}${blank}*::" qualified "\n${bare}")
    list(TRANSFORM qualified REPLACE "^.*[^A-Za-z0-9_](${identifier})${blank}*::$" "\\1")
    string(REGEX MATCHALL "using${blank}+namespace${blank}+(::${blank}*)?${identifier}" used "${bare}")
    string(REGEX MATCHALL "namespace${blank}+${identifier}${blank}*=${blank}*(::${blank}*)?${identifier}"
           aliased "${bare}")
    set(names ${used} ${aliased})
    list(TRANSFORM names REPLACE "^.*[^A-Za-z0-9_](${identifier})$" "\\1")
    list(APPEND names ${qualified})
    list(REMOVE_DUPLICATES names)
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

# --- includes ---------------------------------------------------------------------------------------
# The library that provides a system header, or "" for the C++ library.
function(system_library header out)
    set(lib "")
    if(header MATCHES "^QCoro")
        set(lib QCoro::Core)
        if(header MATCHES "Network")
            set(lib QCoro::Network)
        endif()
    elseif(header MATCHES "^qt6keychain/")
        set(lib Qt6Keychain::Qt6Keychain)
    elseif(header MATCHES "^vlc/")
        set(lib PkgConfig::LIBVLC)
    elseif(header MATCHES "^(Qt[A-Za-z]+)/")
        string(REGEX REPLACE "^Qt" "Qt6::" lib "${CMAKE_MATCH_1}")
    elseif(header MATCHES "^Q")
        file(GLOB found LIST_DIRECTORIES true RELATIVE "${QT_HEADERS}" "${QT_HEADERS}/Qt*/${header}")
        list(FILTER found EXCLUDE REGEX "^QtCore/")
        if(EXISTS "${QT_HEADERS}/QtCore/${header}")
            set(found QtCore/x)
        endif()
        if(found)
            list(GET found 0 first)
            string(REGEX REPLACE "^Qt([A-Za-z]+)/.*" "Qt6::\\1" lib "${first}")
        endif()
    endif()
    set(${out} "${lib}" PARENT_SCOPE)
endfunction()

# The file under SOURCE_DIR that an include names, relative to it, or "": a quoted name is looked for
# beside the including file (in `dir`) and then from the root, an angle-bracketed name from the root.
function(project_file dir name quoted out)
    set(candidates "${name}")
    if(quoted AND dir)
        list(PREPEND candidates "${dir}/${name}")
    endif()
    set(${out} "" PARENT_SCOPE)
    foreach(candidate IN LISTS candidates)
        if(EXISTS "${SOURCE_DIR}/${candidate}" AND NOT IS_DIRECTORY "${SOURCE_DIR}/${candidate}")
            file(REAL_PATH "${SOURCE_DIR}/${candidate}" full)
            file(RELATIVE_PATH rel "${SOURCE_DIR}" "${full}")
            if(NOT rel MATCHES "^\\.\\./")
                set(${out} "${rel}" PARENT_SCOPE)
                return()
            endif()
        endif()
    endforeach()
endfunction()

# Why the include of `to_rel` (a project file) from the file classified in the caller is not allowed,
# or "" when it is.
function(layer_fault from_zone from_feature from_set to_rel out)
    classify("${to_rel}")
    set(fault "")
    if(from_zone STREQUAL "app")
        set(fault "")
    elseif(zone STREQUAL "app")
        set(fault "the application stands above every layer")
    elseif(zone STREQUAL "registration" AND NOT (from_zone STREQUAL "registration" AND feature STREQUAL from_feature))
        set(fault "a feature's registration stands above its pages: only the application includes it")
    elseif(from_zone STREQUAL "core")
        if(NOT zone STREQUAL "core")
            set(fault "core includes only core")
        endif()
    elseif(from_zone STREQUAL "platform")
        if(NOT zone MATCHES "^(core|platform)$")
            set(fault "platform includes only core and platform")
        endif()
    elseif(from_zone STREQUAL "widgets")
        if(NOT zone MATCHES "^(core|platform|widgets)$")
            set(fault "widgets know no feature")
        endif()
    elseif(from_zone STREQUAL "holders")
        if(zone STREQUAL "widgets")
            set(fault "a holder knows no widget")
        elseif(zone STREQUAL "pages")
            set(fault "a holder knows no page")
        elseif(zone STREQUAL "holders" AND NOT feature STREQUAL from_feature)
            set(fault "a holder includes only its own feature's holders")
        endif()
    elseif(from_zone MATCHES "^(pages|registration)$")
        if(zone STREQUAL "holders" AND feature STREQUAL "shell" AND NOT from_feature STREQUAL "shell")
            set(fault "feature pages reach the shell's pane state through Routes")
        elseif(zone STREQUAL "pages")
            if(from_zone STREQUAL "registration" AND NOT feature STREQUAL from_feature)
                set(fault "a registration registers only its own feature's pages")
            elseif(NOT feature STREQUAL from_feature AND NOT from_feature STREQUAL "shell")
                set(fault "a feature's pages include no other feature's pages")
            elseif(from_zone STREQUAL "pages" AND NOT set STREQUAL "pages" AND NOT set STREQUAL from_set)
                set(fault "a ${from_set} page includes no ${set} page (parts of both sets live in pages/)")
            endif()
        endif()
    endif()
    set(${out} "${fault}" PARENT_SCOPE)
endfunction()

# Checks one include directive of the file `rel`, classified in the caller's from_* variables, and
# leaves the number of its faults (0 or 1) in `out_faults`.
function(check_include rel line out_faults)
    string(REPLACE "${splice_mark}" "" joined "${line}")
    get_filename_component(dir "${rel}" DIRECTORY)
    set(fault "")
    set(needed "")
    set(name "")
    set(readable FALSE)
    if(line MATCHES "${splice_mark}")
        # A line continued with a backslash: never read, whatever it names.
    elseif(joined MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"[ \t]*$")
        set(name "${CMAKE_MATCH_1}")
        set(quoted TRUE)
        set(readable TRUE)
    elseif(joined MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>[ \t]*$")
        set(name "${CMAKE_MATCH_1}")
        set(quoted FALSE)
        set(readable TRUE)
    endif()
    if(NOT readable)
        shown_directive("${line}" shown)
        message("${rel}: ${shown}: an include the check cannot read (it reads #include \"name\" or #include <name> on one line)")
        set(${out_faults} 1 PARENT_SCOPE)
        return()
    endif()
    project_file("${dir}" "${name}" ${quoted} to_rel)
    if(to_rel)
        layer_fault("${from_zone}" "${from_feature}" "${from_set}" "${to_rel}" fault)
        classify("${to_rel}")
        set(needed "${target}")
    else()
        system_library("${name}" needed)
        if(NOT needed AND quoted)
            # A quoted name that is no file under the root is a generated header (the build settings),
            # which belongs to core.
            set(needed quorvia_core)
        endif()
    endif()
    if(NOT fault AND needed AND NOT needed IN_LIST reach_${from_target})
        set(fault "${from_target} does not link ${needed}")
    endif()
    set(${out_faults} 0 PARENT_SCOPE)
    if(fault)
        message("${rel}: #include ${name}: ${fault}")
        set(${out_faults} 1 PARENT_SCOPE)
    endif()
endfunction()

# --- the files --------------------------------------------------------------------------------------
file(GLOB_RECURSE all_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
list(SORT all_files)
set(files "")
foreach(rel IN LISTS all_files)
    if(rel MATCHES "${non_source}")
        continue()
    elseif(NOT rel MATCHES "${source_suffix}")
        report("${rel}: neither a C or C++ source nor a file the check skips (CMakeLists.txt, .cmake, .qrc, .in)")
        continue()
    endif()
    classify("${rel}")
    if(NOT zone)
        report("${rel}: in no layer (a new folder needs its row in the layer table)")
        continue()
    endif()
    list(APPEND files "${rel}")
endforeach()

# The features' namespaces: the feature names, and what a feature's files declare at file scope.
foreach(feature IN LISTS features)
    set("namespace_of_${feature}" "${feature}")
endforeach()
foreach(rel IN LISTS files)
    read_source("${SOURCE_DIR}/${rel}" "code_${rel}" "bare_${rel}")
    classify("${rel}")
    if(feature)
        file_scope_namespaces("${bare_${rel}}" declared)
        foreach(name IN LISTS declared)
            if(NOT DEFINED "namespace_of_${name}" AND NOT name MATCHES "^(std|Q[A-Za-z0-9_]*)$")
                set("namespace_of_${name}" "${feature}")
            endif()
        endforeach()
    endif()
endforeach()

# --- the check --------------------------------------------------------------------------------------
set(reach_cache_targets "")
foreach(rel IN LISTS files)
    classify("${rel}")
    set(from_zone "${zone}")
    set(from_feature "${feature}")
    set(from_set "${set}")
    set(from_target "${target}")
    if(NOT from_target IN_LIST known_targets)
        report("${rel}: its target ${from_target} is not in ${LINKS}")
        continue()
    endif()
    if(NOT from_target IN_LIST reach_cache_targets)
        reachable("${from_target}" "reach_${from_target}")
        list(APPEND reach_cache_targets "${from_target}")
    endif()
    directive_lines("${code_${rel}}" lines)
    foreach(line IN LISTS lines)
        string(REPLACE "${splice_mark}" "" joined "${line}")
        if(joined MATCHES "^[ \t]*#[ \t]*include")
            check_include("${rel}" "${line}" count)
            math(EXPR faults "${faults} + ${count}")
        endif()
    endforeach()
    if(from_zone MATCHES "^(core|platform|widgets)$")
        file_scope_namespaces("${bare_${rel}}" declared)
        named_namespaces("${bare_${rel}}" named)
        set(names ${declared} ${named})
        list(REMOVE_DUPLICATES names)
        foreach(name IN LISTS names)
            if(DEFINED "namespace_of_${name}")
                report("${rel}: names the namespace ${name} of the feature ${namespace_of_${name}}: core, platform and widgets name no feature's namespace")
            endif()
        endforeach()
    endif()
endforeach()

# No holder, nor core, nor platform stands on the widgets, whatever the includes say.
set(below_widgets quorvia_core quorvia_platform)
foreach(feature IN LISTS features)
    list(APPEND below_widgets "quorvia_${feature}")
endforeach()
foreach(target IN LISTS below_widgets)
    if(NOT target IN_LIST known_targets)
        continue()
    endif()
    reachable("${target}" reached)
    foreach(link IN LISTS reached)
        is_widgets("${link}" widgets)
        if(widgets)
            set(path "${link}")
            set(step "${link}")
            while(NOT step STREQUAL target)
                set(step "${via_${step}}")
                set(path "${step} -> ${path}")
            endwhile()
            report("${target}: links ${link} (${path}): core, platform and a feature's holders stand below the widgets")
            break()
        endif()
    endforeach()
endforeach()

list(LENGTH all_files checked)
if(faults GREATER 0)
    message(FATAL_ERROR "layer check: ${faults} fault(s) in ${checked} files")
endif()
message(STATUS "layer check: ${checked} files, every file and include in its layer")
