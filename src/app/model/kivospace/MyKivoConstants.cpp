/*
 * Looks up a pet's name by its avatar code in a table built on the first call; the match is exact,
 * so "1" does not find "001".
 */
#include "app/model/kivospace/MyKivoConstants.h"

#include <map>

namespace kz::MyKivoConstants {

std::string getKivoNameByCode(const std::string& code) {
    static const std::map<std::string, std::string> names{
        {"001", KIVO_BRAMO}, {"002", KIVO_FESKO}, {"003", KIVO_GORBU}, {"004", KIVO_HALPO}, {"005", KIVO_JURNO},
        {"006", KIVO_KELTO}, {"007", KIVO_MORVU}, {"008", KIVO_NABBO}, {"009", KIVO_PESTU}, {"010", KIVO_RUFFO},
    };
    const auto found = names.find(code);
    return found == names.end() ? "" : found->second;
}

}  // namespace kz::MyKivoConstants
