#pragma once
#include "SelectorSave.h"

#include <string>
#include <string_view>

// The truck lock record's stored form: the XML text the platform's standard object
// serializer writes for it. For two trucks, exactly (LF line ends, two-space indent,
// no line feed after the last line):
//   <?xml version="1.0" encoding="utf-16"?>
//   <SelectorSave xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
//     <Locked>
//       <boolean>false</boolean>
//       <boolean>true</boolean>
//     </Locked>
//     <ItemsAmount>
//       <int>0</int>
//       <int>-5</int>
//     </ItemsAmount>
//   </SelectorSave>
// An empty list is written `  <Locked />`. Reading accepts any attribute order, any
// whitespace between elements and no declaration; element names and the values
// "true"/"false" are exact, and unknown elements are skipped. A list that is not in
// the text reads as empty.
class ObjectSerializer {
public:
    static std::string Serialize(const SelectorSave& record);
    // False with `error` set (and `record` untouched) when the text is no such record.
    static bool Deserialize(std::string_view text, SelectorSave& record, std::string& error);
};
