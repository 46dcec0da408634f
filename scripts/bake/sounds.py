"""Bakes assets/audio into the sounds that the game loads:  sounds.py OUTPUT_FOLDER"""
