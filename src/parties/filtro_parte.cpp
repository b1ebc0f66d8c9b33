/*
 * Builds the party filter panel of the search screens, reads the choice made on it, turns that
 * choice into query conditions and ties its events to a screen's handlers. A screen creates the
 * panel, wires it once with its table of events, and at search time passes the panel's state
 * through a ParteFiltro to the query. Codes travel as text in the panel and become numbers when
 * the choice is read. The variant with codes replaces two functions of the shared name source and
 * otherwise builds the same panel.
 */
#include "parties/filtro_parte.h"

#include "core/db/consulta.h"
#include "core/db/leitura.h"
#include "core/records/tipos_parte.h"
#include "core/ui/avisos.h"
#include "core/ui/eventos.h"
#include "parties/fonte_nomes.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <iterator>
#include <memory>

namespace arv::partes {

namespace {

// Text that chaveNumerica gives no number for becomes no value, so condicaoParte adds no condition
// for it.
std::optional<qint32> numero(const QString &texto)
{
    if (const std::optional<qint64> n = db::chaveNumerica(texto))
        return static_cast<qint32>(*n);
    return std::nullopt;
}

} // namespace

PainelParte *criarFiltroParte(const db::Sessao &sessao, const QString &titulo, QWidget *pai)
{
    return criarFiltroParte(sessao, titulo, pai, fonteNomes());
}

PainelParte *criarFiltroParte(const db::Sessao &sessao, const QString &titulo, QWidget *pai,
                              FonteParte fonte)
{
    auto *p = new PainelParte(sessao, std::move(fonte), PainelParte::Exibicao::Alternada, pai);
    p->definirTituloFilial(titulo);
    p->FRARAZAO->setObjectName(QStringLiteral("FRARAZAOSOCIAL"));
    p->FRARAZAO->setTitle(QStringLiteral("RAZÃO SOCIAL"));
    p->LBLMTIPORAZAO->setObjectName(QStringLiteral("LBLTIPORS"));
    p->LBLMTIPORAZAO->setText(QStringLiteral("TIPO RAZÃO :."));
    p->LBLMTIPORAZAO->setCursor(Qt::PointingHandCursor);
    // The name list stands under the frame's caption, with none of its own.
    p->LBLMRAZAOSOCIAL->hide();
    p->LBLRAZAOSOCIAL->setCursor(Qt::PointingHandCursor);
    return p;
}

PainelParte *criarFiltroParteComCodigo(const db::Sessao &sessao, const QString &titulo, QWidget *pai)
{
    // The panel makes its name list after the source is handed over: the source
    // reaches the list through this holder.
    auto lista = std::make_shared<QComboBox *>(nullptr);
    FonteParte f = fonteNomes();
    f.preencherNomes = [](QComboBox *nomes, const QString &tipo) {
        const db::ComAviso<std::vector<db::ItemParte>> partes = db::partesDoTipo(tipo);
        ui::mostrarAviso(partes.aviso, nomes->window());
        for (const db::ItemParte &p : partes.valor)
            nomes->addItem(p.nome, p.CRS);
    };
    // Copied before localizar is replaced below, since the new function still falls back on the
    // search by name.
    const auto porNome = f.localizar;
    f.localizar = [lista, porNome](const QString &tipo, const QString &nome) -> std::optional<ParteDoNome> {
        const QComboBox *c = *lista;
        // The stored code counts only while the name asked for is the line now selected; for any
        // other name, or a line without a code, the name decides.
        if (!c || c->currentText() != nome || !c->currentData().isValid())
            return porNome(tipo, nome);
        const std::optional<qint32> idtRS = tipoDaParte(tipo);
        if (!idtRS)
            return std::nullopt;
        return parteDoCodigo(*idtRS, c->currentData().toInt());
    };
    PainelParte *p = criarFiltroParte(sessao, titulo, pai, std::move(f));
    *lista = p->CMBRAZAOSOCIAL;
    return p;
}

ParteFiltro parteDoFiltro(const PainelParte &filtro, bool tipoSozinho)
{
    ParteFiltro r;
    // The text shown in the name list decides whether a party counts; codes still held in
    // filtro.parte are not read as a party while it is empty.
    const bool escolhida = !filtro.CMBRAZAOSOCIAL->currentText().isEmpty();
    if (!escolhida && !tipoSozinho)
        return r;
    r.idtRS = numero(filtro.parte.IDtRS);
    if (escolhida) {
        r.crs = numero(filtro.parte.CRS);
        // Must equal the text textoTipoEscolha gives for MatrizFilial. With "MATRIZ" or "FILIAL"
        // the search stays on the one code.
        r.matrizEFiliais = filtro.parte.tipoEscolha == u"MATRIZ + FILIAL";
    }
    return r;
}

void condicaoParte(db::Consulta &consulta, const ParteFiltro &parte)
{
    if (parte.idtRS)
        consulta.add(QStringLiteral("AND A.IDtRS = ?"), {*parte.idtRS});
    if (!parte.crs)
        return;
    // The parentheses keep the OR from escaping the other AND conditions. For head office 120 this
    // reads (A.cRS = 120 OR A.cMZ = 120), so the code is bound twice.
    if (parte.matrizEFiliais)
        consulta.add(QStringLiteral("AND (A.cRS = ? OR A.cMZ = ?)"), {*parte.crs, *parte.crs});
    else
        consulta.add(QStringLiteral("AND A.cRS = ?"), {*parte.crs});
}

void reiniciarFiltroParte(PainelParte &filtro)
{
    filtro.reiniciarEscolha();
}

void reiniciarFiltroParteETipo(PainelParte &filtro)
{
    filtro.limpar();
    // The lists are wired to activated, which Qt emits for a user's choice only, so clearing the
    // index here does not run the type handler.
    filtro.CMBTIPORAZAO->setCurrentIndex(-1);
    filtro.FRAMOSTRARRS->hide();
    filtro.FRARAZAO->show();
}

QString nomeEventoParte(EventoParte evento)
{
    // In the order of EventoParte.
    static constexpr QStringView nomes[] = {
        u"CMBTIPORAZAO_Click",   u"CMBRAZAOSOCIAL_Click", u"parteEscolhida",
        u"LBLRAZAOSOCIAL_Click", u"LBLTIPORAZAO_Click",   u"LBLTIPORS_Click",
    };
    // The enum value is the index into the names: the last enumerator is 5, so six names are
    // required. A name added or dropped alone stops the build.
    static_assert(std::size(nomes) == std::size_t(EventoParte::LBLMTIPORAZAO_Click) + 1);
    return nomes[int(evento)].toString();
}

void ligarFiltroParte(PainelParte &filtro, LigacaoParte ligacao)
{
    using E = EventoParte;
    // Shared by the handlers; lives as long as the filter's connections.
    const auto l = std::make_shared<const LigacaoParte>(std::move(ligacao));
    PainelParte *const f = &filtro;
    const auto &tabela = l->etiquetas;
    // Worked out over the whole table before wiring, so the order of the rows does not matter.
    const bool tipoProprio =
        std::any_of(tabela.begin(), tabela.end(), [](const EtiquetaParte &e) { return e.evento == E::LBLTIPORAZAO_Click; });

    for (const EtiquetaParte &e : tabela) {
        std::function<void()> acao = e.acao;
        // A screen's own action replaces the default one entirely; the refresh and the guard still
        // apply to it.
        if (!acao) {
            switch (e.evento) {
            case E::CMBTIPORAZAO_Click: acao = [f] { f->CMBTIPORAZAO_Click(); }; break;
            case E::CMBRAZAOSOCIAL_Click: acao = [f] { f->CMBRAZAOSOCIAL_Click(); }; break;
            case E::parteEscolhida:
                acao = [l] {
                    if (l->cancelar)
                        l->cancelar->show();
                };
                break;
            case E::LBLRAZAOSOCIAL_Click:
            case E::LBLTIPORAZAO_Click:
            case E::LBLMTIPORAZAO_Click: acao = [f] { reiniciarFiltroParte(*f); }; break;
            }
        }
        const ui::Etiqueta etiqueta = e.etiqueta;
        const QString nome = e.nome.isEmpty() ? nomeEventoParte(e.evento) : e.nome;
        const bool atualiza = e.atualiza;
        // A type choice with a tag of its own keeps it when the screen or the way
        // back to the lists runs it; one without traps under its caller's.
        if (e.evento == E::CMBTIPORAZAO_Click && !etiqueta.vazia() && !etiqueta.eAnonima())
            f->guardarTipoCom([l, etiqueta, nome](const std::function<void()> &tipo) { l->guarda(etiqueta, nome, tipo); });
        auto rodar = [l, etiqueta, nome, atualiza, acao] {
            // Holds acao by reference, so the guard has to run it before returning and must not
            // keep it for later.
            auto corpo = [l, atualiza, &acao] {
                acao();
                if (atualiza && l->atualizar)
                    l->atualizar();
            };
            if (etiqueta.vazia())
                corpo();
            else
                l->guarda(etiqueta, nome, corpo);
        };
        switch (e.evento) {
        case E::CMBTIPORAZAO_Click: QObject::connect(f->CMBTIPORAZAO, &QComboBox::activated, f, rodar); break;
        case E::CMBRAZAOSOCIAL_Click: QObject::connect(f->CMBRAZAOSOCIAL, &QComboBox::activated, f, rodar); break;
        case E::parteEscolhida: QObject::connect(f, &PainelParte::parteEscolhida, f, rodar); break;
        case E::LBLRAZAOSOCIAL_Click:
            // One signal reports both labels. When the type label has a row of its own, this row
            // skips it; otherwise one click would run both handlers.
            QObject::connect(f, &PainelParte::rotuloClicado, f, [f, tipoProprio, rodar](QLabel *rotulo) {
                if (!tipoProprio || rotulo != f->LBLTIPORAZAO)
                    rodar();
            });
            break;
        case E::LBLTIPORAZAO_Click:
            QObject::connect(f, &PainelParte::rotuloClicado, f, [f, rodar](QLabel *rotulo) {
                if (rotulo == f->LBLTIPORAZAO)
                    rodar();
            });
            break;
        case E::LBLMTIPORAZAO_Click: ui::eventos::aoClicar(f->LBLMTIPORAZAO, rodar); break;
        }
    }
}

} // namespace arv::partes
