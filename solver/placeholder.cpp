// Placeholder until the solver is built.
