// vexo-disc-set DIRECTORY
//
// Writes the disc-sized data set, and beside it statements.txt for vexo-search-bench.

#include <cstdlib>
#include <iostream>

#include "disc_set.h"
#include "mkdata/data_set.h"
#include "mkdata/volume_writer.h"

// The try block covers the whole function, so an exception from any step becomes a message and a
// failing exit status.
int main(int argc, char* argv[]) try {
    if (argc != 2) {
        std::cerr << "usage: vexo-disc-set DIRECTORY\n";
        return EXIT_FAILURE;
    }
    // The set is written first; if that throws, no statements file is written.
    vexo::mkdata::WriteDataSet(argv[1], vexo::bench::MakeDiscSet());
    std::string statements;
    // One record a line, the form in which vexo-search-bench reads them.
    for (const std::string& record : vexo::bench::MakeDiscStatements())
        statements += record + '\n';
    vexo::mkdata::WriteDataFile(argv[1], "statements.txt", statements);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "vexo-disc-set: " << error.what() << '\n';
    return EXIT_FAILURE;
}
