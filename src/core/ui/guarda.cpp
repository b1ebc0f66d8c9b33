#include "core/ui/guarda.h"

#include "core/db/erro_banco.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/registro_erro.h"
#include "core/ui/mensagens.h"

#include <cstdlib>
#include <optional>

namespace arv::ui {

namespace {

class EncerramentoPadrao final : public Encerramento {
public:
    [[noreturn]] void encerrar(int codigo) override { std::_Exit(codigo); }
};

Encerramento *&instalado()
{
    static Encerramento *e = nullptr;
    return e;
}

} // namespace

Encerramento &Encerramento::atual()
{
    static EncerramentoPadrao padrao;
    return instalado() ? *instalado() : padrao;
}

void Encerramento::instalar(Encerramento *e)
{
    instalado() = e;
}

void REGISTRAR_ERRO(const QString &pse, const QString &prc, const QString &tag, const QString &proc,
                    const FalhaOriginal &original)
{
    qint32 nr = 0;
    db::Falha f{pse, prc, tag, proc};
    try {
        nr = db::registrarFalha(f);
    } catch (const std::exception &) {
        // The registry's own failure says nothing useful to the user: the box
        // tells the failure that brought the program here, unless it was told.
        if (!original.contada)
            Mensagens::atual().mostrar(nullptr,
                                       QStringLiteral("ERRO ") + QString::number(original.numero)
                                           + QStringLiteral(" - ") + original.descricao,
                                       tituloPadrao(), Mensagens::Icone::Nenhum, Mensagens::Botoes::Ok);
        Encerramento::atual().encerrar(1);
        return;
    }
    if (f.tag.isEmpty())
        f.tag = QStringLiteral("999999");
    const QString n = QString::number(nr);
    Mensagens::atual().mostrar(
        nullptr,
        QStringLiteral("ERRO DE SISTEMA ATENÇÃO !! ANOTE O ERRO -NR >> ") + n + QStringLiteral(" CODIGO ") + f.tag
            + QStringLiteral(" -") + proc
            + QStringLiteral("################################################### ERRO DE SISTEMA "
                             "##############################################!!!!!!!!!!"
                             "???????????????????????????????????????!"),
        QStringLiteral("CIS->9999<- ATENÇÃO-ERRO DE SISTEMA ARVENTIS"), Mensagens::Icone::Critico,
        Mensagens::Botoes::Ok);
    Mensagens::atual().mostrar(
        nullptr,
        QStringLiteral("O SISTEMA ARVENTIS VAI VERIFICAR - FIQUE SOSSEGADO !! ANOTE O ERRO -NR >> ") + n
            + QStringLiteral(" CODIGO ") + f.tag + QStringLiteral(" -") + proc
            + QStringLiteral("- ESTA INFORMAÇÃO JA FOI REGISTRADA NO SISTEMA ,DESEJANDO ACOMPANHAR A SITUAÇÃO DO "
                             "PROCESSO ,ANOTE OS DADOS DO ERRO E UTILIZE O FORMULARIO RCFI,PARA MAIORES DETALHES "
                             "INFORME SE COM O SUPERVISOR TECNICO DO SISTEMA ARVENTIS !"),
        QStringLiteral("CIS->0002<-ATENÇÃO - MENSAGEM DE AJUDA DO SISTEMA ARVENTIS"), Mensagens::Icone::Critico,
        Mensagens::Botoes::Ok);
    Encerramento::atual().encerrar(1);
}

bool avisarDesfecho(const db::ErroBanco &e, bool gravouAntes)
{
    const std::optional<db::DesfechoInformado> d = db::desfechoDaAcao(e, gravouAntes);
    if (!d)
        return false;
    Mensagens::atual().mostrar(nullptr, d->texto(), tituloPadrao(), Mensagens::Icone::Critico,
                               Mensagens::Botoes::Ok);
    return true;
}

void executarGuardado(const Procedimento &p, const std::function<void()> &corpo)
{
    // A handler runs others inside it (a save's screen restarts through its own
    // guarded steps): the saves that count are those of the user's whole action,
    // from the outermost handler on.
    thread_local int profundidade = 0;
    thread_local int gravadasNaAcao = 0;
    if (profundidade == 0)
        gravadasNaAcao = db::gravacoesConfirmadasNaLinha();
    const int gravadas = gravadasNaAcao;
    struct Nivel {
        Nivel() { ++profundidade; }
        ~Nivel() { --profundidade; }
    } nivel;
    try {
        corpo();
    } catch (const db::ErroBanco &e) {
        qWarning("%s (%s): %s", qUtf8Printable(p.tag), qUtf8Printable(p.nome), qUtf8Printable(e.mensagem()));
        const bool contada = avisarDesfecho(e, db::gravacoesConfirmadasNaLinha() != gravadas);
        REGISTRAR_ERRO(p.pse, p.prc, p.tag, p.nome, {e.codigoNativo(), e.mensagem(), contada});
    } catch (const std::exception &e) {
        qWarning("%s (%s): %s", qUtf8Printable(p.tag), qUtf8Printable(p.nome), e.what());
        REGISTRAR_ERRO(p.pse, p.prc, p.tag, p.nome, {0, QString::fromUtf8(e.what())});
    }
}

} // namespace arv::ui
