#pragma once

#include <QString>
#include <QStringList>

// A replaced file is first made under its own name plus "." and six random letters, then renamed
// over the old one; a crash between the two leaves that complete copy beside it. Such a name may
// also be the user's own (a "t.tsf.backup"), so only what a crashed save of ours left is taken
// for a leftover: a mark in the state folder says when that save began, and the leftover was
// written after it.

// Marks a replacement of the file at path as under way for as long as it lives. Made with the
// file locked, after removing what an earlier crashed replacement of it left.
class ReplacementUnderWay
{
public:
    explicit ReplacementUnderWay(const QString &path);
    ~ReplacementUnderWay();
    ReplacementUnderWay(const ReplacementUnderWay &) = delete;
    ReplacementUnderWay &operator=(const ReplacementUnderWay &) = delete;

private:
    QString m_mark; // empty when the state folder could not take it
};

// The copies a crashed replacement of the file at path left beside it, as full paths.
QStringList saveLeftovers(const QString &path);
