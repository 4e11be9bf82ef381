// The names a write phase gives its files in the output folder, and the record of a set's intent:
// which temporary file becomes which result file. The record is written, synced and given its name
// before the first rename, so a writer killed between two renames leaves enough for the next one to
// finish the set. No POSIX here: the parsing is the part a hostile folder reaches.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ligomat {

// ".ligomat-<pid>-<n>.tmp": a result file (or a record) being written by process `pid`.
std::string NazwaTymczasowego(long pid, int numer);
// The pid in a temporary file's name, or 0 for any other name: only our own pattern is touched.
long PidTymczasowego(std::string_view nazwa);

// ".ligomat-<pid>.zestaw": the intent of process `pid`, present from before its first rename until
// after its last.
std::string NazwaZamiaru(long pid);
// The pid in a record's name, or 0 for any other name.
long PidZamiaru(std::string_view nazwa);

struct ZamianaPliku {
    std::string tymczasowy;  // file names inside the folder, never paths
    std::string docelowy;
    bool operator==(const ZamianaPliku&) const = default;
};

// The record's bytes (format at its definition in the .cpp).
std::string ZakodujZamiar(const std::vector<ZamianaPliku>& zamiany);

// The renames of the record of process `pid`, in order; nullopt for a record of an unknown version,
// a malformed or cut record, or one naming a temporary file of another process, a path, or a result
// file twice. Such a record is never acted on.
std::optional<std::vector<ZamianaPliku>> OdczytajZamiar(std::string_view bajty, long pid);

}  // namespace ligomat
