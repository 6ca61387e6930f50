#pragma once

// A small number for each C++ type asked about, handed out on first use and the same
// for the life of the process: an index where a map keyed by type would be too slow.
class TypeKey {
public:
    template <class T>
    static int Of() {
        static const int key = Next();
        return key;
    }

private:
    static int Next();
};
