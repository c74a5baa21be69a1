#pragma once

#include "platform/Bytes.h"
#include "runtime/io/Url.h"

// Builds the multipart form in which a recording is uploaded.
namespace kz::UploadPostHelper {

// 32 random lower-case letters, the same throughout the run.
const std::string& getBoundary();

Bytes getPostData(const std::string& fileName, BytesView bytes, Url::Form parameters = {});

}  // namespace kz::UploadPostHelper
