#include "commands/run_gridwise.h"

#include "support/run_program.h"

namespace gw::test {

CommandOutcome RunGridwise(const std::vector<std::string>& args, const std::string& input,
                           const std::vector<std::string>& env) {
  // The clue level comes only from the settings a test gives.
  std::vector<std::string> environment = {"GRIDWISE_CLUE_LEVEL"};
  environment.insert(environment.end(), env.begin(), env.end());
  const ProgramRun run = RunProgram(args, {input, "", environment});
  return {run.status, run.out, run.err};
}

}  // namespace gw::test
