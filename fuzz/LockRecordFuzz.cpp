// Any bytes as the stored truck lock record: read or refused; a record that reads
// writes back to text that reads as the same record.
#include "FuzzSetup.h"
#include "core/ObjectSerializer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PrepareFuzzRun();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SelectorSave record;
    std::string error;
    if (!ObjectSerializer::Deserialize(text, record, error)) return 0;
    SelectorSave again;
    if (!ObjectSerializer::Deserialize(ObjectSerializer::Serialize(record), again, error) || !(again == record)) {
        std::abort();  // the record does not survive its own stored form
    }
    return 0;
}
