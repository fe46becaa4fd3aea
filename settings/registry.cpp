/*
 * Reads and writes registry values by opening and closing the key around each access. Reads go
 * through Query and writes through Set, and both rely on SplitKeyPath to separate the root from
 * the sub-key. A root of kNoRoot ends an operation early without counting as a failure, whereas an
 * empty optional from Query is what the readers turn into "Err".
 */
#include "settings/registry.h"

#include "platform/text.h"

namespace velkan {
namespace {

constexpr const char* kErr = "Err";
constexpr size_t kMaxStringBytes = 255;

}  // namespace

RootKey GetRootKey(std::string_view name) {
    for (const RootKeyName& known : kRootKeys) {
        if (known.name == name) return known.root;
    }
    return kNoRoot;
}

// The whole value has to match, so "Err" followed by a NUL does not count.
bool IsErr(std::string_view value) { return LowerCase(value) == "err"; }

Registry::KeyPath Registry::SplitKeyPath(std::string_view keyPath) {
    if (!keyPath.starts_with("HKEY_") || keyPath.ends_with('\\')) {
        dialogs_.Show({std::string("Incorrect Format:\n\n").append(keyPath)});
        return {kNoRoot, keyPath};
    }
    const size_t backslash = keyPath.find('\\');
    // A root without a sub-key is a valid path. In the result, subKey is a view into keyPath or a
    // literal, so the caller's text must outlive it.
    if (backslash == std::string_view::npos) return {GetRootKey(keyPath), ""};
    return {GetRootKey(keyPath.substr(0, backslash)), keyPath.substr(backslash + 1)};
}

void Registry::CreateRegKey(std::string_view keyPath) {
    const auto [root, subKey] = SplitKeyPath(keyPath);
    if (root == kNoRoot) return;
    if (const auto key = store_.RegCreateKeyA(root, subKey)) store_.RegCloseKey(*key);
}

std::string Registry::ReadRegValue(std::string_view keyPath, std::string_view name) {
    return Query(keyPath, name).value_or(kErr);
}

std::string Registry::ReadRegString(std::string_view keyPath, std::string_view name) {
    const auto data = Query(keyPath, name);
    // The limit includes the NUL.
    if (!data || data->size() > kMaxStringBytes) return kErr;
    const size_t first = data->find_first_not_of(' ');
    if (first == std::string::npos) return "";
    // The last byte that is not a blank is taken to be the NUL and is left out. For two blanks,
    // "ab" and a NUL, first is 2 and terminator is 4, which gives "ab".
    const size_t terminator = data->find_last_not_of(' ');
    return data->substr(first, terminator - first);
}

void Registry::WriteRegString(std::string_view keyPath, std::string_view name, std::string value) {
    Set(keyPath, name, ValueType::kString, std::move(value));
}

void Registry::WriteRegBinary(std::string_view keyPath, std::string_view name, std::string data) {
    if (!Set(keyPath, name, ValueType::kBinary, std::move(data))) {
        dialogs_.Show({"Fout bij het schrijven van het register"});
    }
}

std::optional<std::string> Registry::Query(std::string_view keyPath, std::string_view name) {
    const auto [root, subKey] = SplitKeyPath(keyPath);
    if (root == kNoRoot) return "";
    const auto key = store_.RegOpenKeyExA(root, subKey, KeyAccess::kRead);
    if (!key) return std::nullopt;
    auto data = store_.RegQueryValueExA(*key, name);
    store_.RegCloseKey(*key);
    return data;
}

bool Registry::Set(std::string_view keyPath, std::string_view name, ValueType type,
                   std::string data) {
    const auto [root, subKey] = SplitKeyPath(keyPath);
    // True here means that there is no failure to report, so WriteRegBinary adds no second message
    // to the one for a malformed path.
    if (root == kNoRoot) return true;
    const auto key = store_.RegOpenKeyExA(root, subKey, KeyAccess::kWrite);
    if (!key) return false;
    const bool written = store_.RegSetValueExA(*key, name, type, std::move(data));
    store_.RegCloseKey(*key);
    return written;
}

}  // namespace velkan
