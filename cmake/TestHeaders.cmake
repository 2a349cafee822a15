# The headers nearly every test includes, compiled once per suite: most of a test's compile time
# is gtest's and the JSON library's templates.
function(skewers_test_headers target)
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <nlohmann/json.hpp> <filesystem> <fstream>
                            <functional> <memory> <optional> <sstream> <string> <vector>)
endfunction()
