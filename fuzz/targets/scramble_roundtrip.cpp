// Scrambling then unscrambling gives any plain file back, and scrambled text never gains a
// line end or a NUL that would cut or split the file.
#include "testfile/layout.h"
#include "testfile/scrambler.h"
#include "testfile/textlines.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArrayList lines{Layout::PlainMark};
    bool printable = true;
    QByteArray line;
    for (size_t i = 0; i < size; ++i) {
        const char c = char(data[i]);
        if (c == '\n' || c == '\r' || c == '\0') {
            lines.append(line);
            line.clear();
            continue;
        }
        printable = printable && (c == '\t' || quint8(c) >= 32);
        line.append(c);
    }
    lines.append(line);

    QByteArrayList scrambled = lines;
    scrambleLines(scrambled);
    if (printable && splitLines(joinLines(scrambled)) != scrambled)
        __builtin_trap();
    DecryptLines(scrambled);
    if (scrambled != lines)
        __builtin_trap();
    return 0;
}
