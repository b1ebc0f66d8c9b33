/*
 * Decides whether a new login, password or access level may be stored, reading the registered
 * users and writing nothing. CONSISTIR_NOVA_SENHA branches on the operation code and returns at
 * the first rule that fails, so the order of its checks decides which message the user gets. Input
 * that passes its branch meets the weak-password test last, and so does an operation code that has
 * no branch.
 */
#include "core/records/senha.h"

#include "core/db/conexao.h"
#include "core/db/configuracao_ini.h"

namespace arv::db {

namespace {

Verificacao recusa(const QString &texto)
{
    return Verificacao::recusada({texto, {}, Aviso::Icone::Nenhum});
}

Verificacao listaFraca(const QString &senha)
{
    if (senhaFraca(senha))
        return recusa(QStringLiteral("NIVEL DE SEGURANÇA DA SENHA É MUITO BAIXA ,REDEFINA A SENHA ,PROCURE COMBINAR "
                                     "LETRAS COM NUMEROS"));
    return Verificacao::aceita();
}

} // namespace

Aviso avisoSenhaNaoArmazenavel(QChar caractere)
{
    return {QStringLiteral("A SENHA NÃO PODE CONTER O CARACTER ( ") + caractere
                + QStringLiteral(" ) ,ELE NÃO PODE SER GRAVADO ,UTILIZE LETRAS ,NUMEROS E SINAIS DO TECLADO"),
            {}, Aviso::Icone::Nenhum};
}

bool senhaFraca(const QString &senha)
{
    // The whole password is compared, so 1234 is weak while 12345 passes.
    return senha == u"1111" || senha == u"1234" || senha == u"2222" || senha == u"2323";
}

Verificacao CONSISTIR_NOVA_SENHA(qint32 operacao, QString &senha, const QString &login, qint32 cus, qint32 nivel)
{
    Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    if (operacao == 2030 || operacao == 2032 || operacao == 2033) {
        if (login.size() < 3)
            return recusa(QStringLiteral("USUARIO INVALIDO"));
        if (senha.size() < 3)
            return recusa(QStringLiteral("SENHA INVALIDA"));
        // "€uro" would be stored as "¬uro": two passwords that sign in as one.
        if (const auto c = caractereNaoArmazenavel(senha))
            return Verificacao::recusada(avisoSenhaNaoArmazenavel(*c));
        const QString usado = QStringLiteral("ESTE USUARIO JA EXISTE  ,UTILIZE OUTRO USUARIO");
        // A login name is one user's only: another live user holding it refuses it.
        if (!c.consultar(QStringLiteral("SELECT CUS FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND USUARIO = ? AND CUS <> ? "
                                        "LIMIT 1"),
                         {login, cus})
                 .vazio())
            return recusa(usado);
        // ACESSO holds the scrambled form, so the candidate is scrambled before the comparison and
        // the plain password stays out of the query.
        const QString embaralhada = EMBARALHAR_SENHA(senha);
        const Resultado r = c.consultar(QStringLiteral("SELECT ACESSO, USUARIO, CUS FROM SISINI_ACESSO "
                                                       "WHERE SIT_REG = 'E' AND USUARIO = ? AND ACESSO = ? AND CUS = ?"),
                                        {login, embaralhada, cus});
        if (!r.vazio()) {
            // The database compares by the column's collation, which may ignore case; this exact
            // comparison tells a password that is really the current one from a row that only
            // matched loosely.
            if (r.primeira().texto(u"ACESSO") == embaralhada)
                return recusa(QStringLiteral("ESTA SENHA NÃO E PERMITIDA ,UTILIZE OUTRA SENHA"));
            // A loose match refuses a new login only; 2032 and 2033 go on, since the row found is
            // the user's own.
            if (operacao == 2030)
                return recusa(usado);
        }
    } else if (operacao == 2031) {
        if (c.consultar(QStringLiteral("SELECT CUS FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND CUS = ? LIMIT 1"), {cus})
                .vazio())
            return recusa(QStringLiteral("ESTE USUARIO NAO POSSUI CADASTRO DE SENHA,POR FAVOR PROVIDENCIE O CADASTRO DA "
                                         "SENHA PARA DEPOIS ATUALIZAR AS PERMISSOES "));
        const Resultado u = c.consultar(
            QStringLiteral("SELECT CRS, IDtRS FROM SIS_SRS_USUARIO WHERE SIT_REG = 'E' AND CUS = ?"), {cus});
        // A user without a live row gets 0 for both. As 0 is not 3, levels 2 and 3 are then
        // refused below, while other levels pass.
        const qint64 crs = u.vazio() ? 0 : u.primeira().inteiro(u"CRS");
        const qint64 idtrs = u.vazio() ? 0 : u.primeira().inteiro(u"IDtRS");
        if (nivel == 2 || nivel == 3) {
            if (idtrs != 3)
                return recusa(QStringLiteral("ESTE USUARIO NÃO PODE ASSUMIR O NIVEL DE ACESSO FUNCIONAL,POIS O MESMO NÃO "
                                             "SE TRATA DE UM FUNCIONARIO DA EMPRESA"));
            // Level 3 asks for more than level 2: after the employee test, the user's CRS must
            // also have a live supervisor row.
            if (nivel == 3
                && c.consultar(QStringLiteral("SELECT CRS FROM SIS_SRS_SUPERVISOR WHERE SIT_REG = 'E' AND CRS = ? LIMIT 1"),
                               {crs})
                       .vazio())
                return recusa(QStringLiteral("ESTE USUARIO NÃO POSSUI CADASTRO DE SUPERVISOR"));
        }
    }
    return listaFraca(senha);
}

} // namespace arv::db
