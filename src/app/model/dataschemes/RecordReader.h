#pragma once

#include <nlohmann/json_fwd.hpp>

// Fills UserData from JSON. Values are converted to their field's type and profiles are checked, so nothing here
// throws.
namespace kz::Records {

// Whether this is the record of an installation, with its id and a list of profiles that can be read.
bool isStoredRecord(const nlohmann::json& data);
// Fields that `data` lacks keep their values.
void readStoredRecord(const nlohmann::json& data);

// The same for the remote database's copy, whose id is not in it.
bool isRemoteRecord(const nlohmann::json& data);
// Takes only the fields that a restore brings over, and resets those of them that `data` lacks.
void readRemoteRecord(const nlohmann::json& data);

}  // namespace kz::Records
