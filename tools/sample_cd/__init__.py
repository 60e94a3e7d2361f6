"""The sample CD kit: a sample issue's items and the writer that turns them into a CD folder."""
