-- A bank and a notary office the transport task screen finds by name, document or phone.
INSERT IGNORE INTO SIS_RS_INSTITUICAO_FINANCEIRA (CRS, RAZAO_SOCIAL, FANTASIA, IDtRS, IDcRS, CLASSE, CNPJ, IE, IDcep,
                                                  NUMERO, COMPLEMENTO, TELEFONE, EMAIL, CONTATO_PRINCIPAL, SIT_REG)
VALUES (7401, 'BANCO DEMONSTRACAO S.A.', 'BANCO DEMO', 8, 3, 'J', '33.000.167/0001-01', 'ISENTO', 10, '500', 'AGENCIA 0001',
        '3333.4444', 'agencia@bancodemo.com.br', 'GERENTE CARLOS', 'E');
INSERT IGNORE INTO SIS_RS_CARTORIO (CRS, RAZAO_SOCIAL, FANTASIA, IDtRS, IDcRS, CLASSE, CNPJ, IDcep, NUMERO, TELEFONE,
                                    EMAIL, CONTATO_PRINCIPAL, SIT_REG)
VALUES (7401, '1 TABELIONATO DE NOTAS DEMONSTRACAO', 'CARTORIO DEMO', 18, 3, 'J', '11.222.333/0001-81', 10, '77',
        '3222.1100', 'notas@cartoriodemo.com.br', 'ESCREVENTE JULIA', 'E');
