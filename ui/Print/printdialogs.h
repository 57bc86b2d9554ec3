#pragma once

#include "paper/paperoptions.h"

#include <QString>

#include <optional>

struct Booklet;
class QWidget;

// The print windows as Qt shows them; the windows reach them through Prompts.

// The print options dialog over parent, opened with shuffleNumber offered and the choices last
// made; nothing when the author cancels.
std::optional<PaperOptions> askPrintOptions(const QString &title, quint64 shuffleNumber,
                                            QWidget *parent);
// The booklet's preview over parent, from which the author prints through the print dialog.
void previewBooklet(const Booklet &booklet, QWidget *parent);
