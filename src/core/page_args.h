#pragma once

#include "json_record.h"

#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <tuple>
#include <type_traits>

// How an argument struct of a page becomes the page's arguments and back: the struct names its members
// once in a table of (key, member) pairs returned by `static constexpr auto fields()` (the pairs of
// json_record.h), and every member travels as itself in a QVariant under its key, read back as its own
// type. An absent optional member leaves its key out; a missing key reads as absent, or as the member's
// default.
namespace page_args {

template<class T> struct IsOptional : std::false_type {};
template<class T> struct IsOptional<std::optional<T>> : std::true_type {};

template<class Args> QVariantMap toArgs(const Args& args)
{
    QVariantMap map;
    std::apply(
        [&](const auto&... f) {
            (
                [&] {
                    const auto& member = args.*(f.member);
                    using Member = std::remove_cvref_t<decltype(member)>;
                    if constexpr (IsOptional<Member>::value) {
                        if (member)
                            map.insert(QString::fromLatin1(f.key), QVariant::fromValue(*member));
                    } else {
                        map.insert(QString::fromLatin1(f.key), QVariant::fromValue(member));
                    }
                }(),
                ...);
        },
        Args::fields());
    return map;
}

template<class Args> Args fromArgs(const QVariantMap& map)
{
    Args args;
    std::apply(
        [&](const auto&... f) {
            (
                [&] {
                    const QVariant value = map.value(QString::fromLatin1(f.key));
                    if (!value.isValid())
                        return;
                    auto& member = args.*(f.member);
                    using Member = std::remove_cvref_t<decltype(member)>;
                    if constexpr (IsOptional<Member>::value)
                        member = value.value<typename Member::value_type>();
                    else
                        member = value.value<Member>();
                }(),
                ...);
        },
        Args::fields());
    return args;
}

} // namespace page_args
