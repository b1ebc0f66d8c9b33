-- The quick query of the process steps joins the documentation tree from the step
-- up and filters it by subject, topic, form, module and implementation state.
CREATE INDEX IF NOT EXISTS IX_TOPICO_AST ON arventis_doc_ast_topico (AST);
CREATE INDEX IF NOT EXISTS IX_PROCEDIMENTO_TOP ON arventis_doc_ast_procedimento (TOP);
CREATE INDEX IF NOT EXISTS IX_FORMULARIO_CMS ON ARVENTIS18_FORMULARIO (CMS);
CREATE INDEX IF NOT EXISTS IX_PROCESSO_IDPSE ON arventis_doc_pse_processo (IDPSE);

-- The state texts run up to 68 characters ("20%-IR-SISTEMA IMPLEMENTADO EM VERSAO ...").
ALTER TABLE arventis_doc_pse_processo_status MODIFY STATUS_PROCESSO VARCHAR(100);
