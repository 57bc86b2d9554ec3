#pragma once

#include "attempt/attemptfile.h"
#include "testfile/writer.h"
#include "tests/support/testbuilders.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

// A results folder with every kind of trouble the teacher can meet, beside a test with a
// password ("Химия.tsf", three questions of two answers, answer 1 right):
//   good-1 … good-3  signed attempts, good-n with the first n questions right;
//   edited           a signed attempt whose surname was changed afterwards;
//   older            an attempt at an earlier version of the test (another SHA-256);
//   no-question      names question 9 of the three;   no-test      names a test that is not there;
//   not-json, other-format, answer-7   refused when read.
struct ClassFolder
{
    explicit ClassFolder(const QString &root)
        : test(freshTest(3, root + QStringLiteral("/Химия.tsf")))
    {
        test.TestName = QStringLiteral("Химия");
        test.TestPass = QStringLiteral("секрет");
        test.Max2 = 0;
        test.Max3 = 1;
        test.Max4 = 2;
        const QByteArray bytes = testFileBytes(test);
        writeBytes(test.TestPath, bytes);
        folder = root + QStringLiteral("/Химия-результаты");
        QDir().mkpath(folder);
        sha256 = testFileSha256(bytes);
        for (int i = 1; i <= 3; ++i)
            write(QStringLiteral("good-%1").arg(i), attempt(QStringLiteral("Ученик%1").arg(i), i));
        write(QStringLiteral("edited"), attempt(QStringLiteral("Правкин"), 2));
        edit(QStringLiteral("edited"), [](QJsonObject &o) {
            QJsonObject student = o.value(QStringLiteral("student")).toObject();
            student.insert(QStringLiteral("surname"), QStringLiteral("Отличников"));
            o.insert(QStringLiteral("student"), student);
        });
        Attempt older = attempt(QStringLiteral("Старов"), 1);
        older.test.sha256 = QString(64, u'0');
        write(QStringLiteral("older"), older);
        Attempt lacking = attempt(QStringLiteral("Лишнев"), 1);
        lacking.questions.back().index = 9;
        write(QStringLiteral("no-question"), lacking);
        Attempt elsewhere = attempt(QStringLiteral("Иногородний"), 1);
        elsewhere.test.file = QStringLiteral("Нет.tsf");
        write(QStringLiteral("no-test"), elsewhere);
        writeBytes(path(QStringLiteral("not-json")), "это не JSON");
        writeBytes(path(QStringLiteral("other-format")), R"({"format": "quorvex-attempt-9"})");
        write(QStringLiteral("answer-7"), attempt(QStringLiteral("Семёнов"), 1));
        edit(QStringLiteral("answer-7"), [](QJsonObject &o) {
            QJsonArray questions = o.value(QStringLiteral("questions")).toArray();
            QJsonObject first = questions[0].toObject();
            first.insert(QStringLiteral("chosen"), QJsonArray{7});
            questions[0] = first;
            o.insert(QStringLiteral("questions"), questions);
        });
    }

    QString path(const QString &name) const
    {
        return folder + u'/' + name + QStringLiteral(".json");
    }

    // A finished attempt with the first right questions answered 1 (right) and the rest 2.
    Attempt attempt(const QString &surname, int right) const
    {
        Attempt a;
        a.test = {test.TestName, QStringLiteral("Химия.tsf"), sha256, 3};
        a.student = {surname, QStringLiteral("Имя"), QStringLiteral("10Б")};
        a.started = QDateTime(QDate(2026, 12, 21), QTime(9, 0), Qt::OffsetFromUTC, 3 * 3600);
        a.finished = a.started.addSecs(90);
        a.state = AttemptState::Finished;
        for (qint32 n = 1; n <= 3; ++n)
            a.questions.push_back({n, n, {1, 2}, {n <= right ? 1 : 2}, n <= right, 30});
        a.correctCount = right;
        a.grade = right + 2;
        return a;
    }

    void write(const QString &name, const Attempt &a) const
    {
        writeAttemptFile(path(name), a, test.TestPass);
    }

    // Changes the file the way a student with a text editor would, leaving the signature.
    void edit(const QString &name, const std::function<void(QJsonObject &)> &change) const
    {
        QJsonObject o = QJsonDocument::fromJson(readBytes(path(name))).object();
        change(o);
        writeBytes(path(name), QJsonDocument(o).toJson());
    }

    TTest test;
    QString folder;
    QString sha256;
};
