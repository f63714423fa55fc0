-- A script that does not parse.
Patch.Replace("ConfigMulLanguageDic.FindText", function(original, self, key)
