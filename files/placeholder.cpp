// Placeholder until the grille file and the solver exchange are built.
